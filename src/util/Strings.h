#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::util {

// Ids are compared this way everywhere: same length, equal ignoring letter case.
bool IsEqual(std::string_view lhs, std::string_view rhs);
// The id as IsEqual sees it: two ids are equal exactly when their folded forms are.
std::string Folded(std::string_view id);

// The whole characters of a UTF-8 text, each as its bytes: a lead byte with the continuation
// bytes after it. Malformed bytes stay as they are, one character each, so nothing is lost.
std::vector<std::string> SplitCharacters(std::string_view utf8);

}  // namespace quorvane::util
