#pragma once

#include <string>
#include <string_view>

namespace quorvane::util {

// Ids are compared this way everywhere: same length, equal ignoring letter case.
bool IsEqual(std::string_view lhs, std::string_view rhs);
// The id as IsEqual sees it: two ids are equal exactly when their folded forms are.
std::string Folded(std::string_view id);

}  // namespace quorvane::util
