#pragma once

#include <string_view>

namespace quorvane::util {

// Ids are compared this way everywhere: same length, equal ignoring letter case.
bool IsEqual(std::string_view lhs, std::string_view rhs);

}  // namespace quorvane::util
