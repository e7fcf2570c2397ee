#pragma once

#include <string_view>

#include "src/util/Strings.h"

namespace quorvane::pretend {

// How a received id (left) is compared with a configured one (right).
enum class ComparisonType {
    Match = 0,       // same length, equal ignoring letter case
    Contain = 1,     // left contains right, case-sensitive
    StartsWith = 2,  // case-sensitive
    EndsWith = 3,    // case-sensitive
    NotEqual = 4,    // not Match
};

// Same length and equal ignoring letter case: how ids, saved keys, record ids, tween ids
// and scene records are all found.
using util::IsEqual;

// A value outside the enumeration (a scene file may hold any number) never matches.
bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);

}  // namespace quorvane::pretend
