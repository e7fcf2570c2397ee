#include "src/util/Strings.h"

namespace quorvane::util {

namespace {
// ASCII folding only: ids are authored in plain Latin letters.
char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string Folded(std::string_view id) {
    std::string folded(id);
    for (char& c : folded) c = FoldCase(c);
    return folded;
}

bool IsEqual(std::string_view lhs, std::string_view rhs) {
    if (lhs.size() != rhs.size()) return false;
    for (size_t i = 0; i < lhs.size(); ++i) {
        if (FoldCase(lhs[i]) != FoldCase(rhs[i])) return false;
    }
    return true;
}

}  // namespace quorvane::util
