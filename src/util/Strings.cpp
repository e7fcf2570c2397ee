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

std::vector<std::string> SplitCharacters(std::string_view utf8) {
    auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::vector<std::string> characters;
    for (size_t i = 0; i < utf8.size();) {
        size_t end = i + 1;
        // A lead byte takes the continuation bytes after it; a stray continuation byte stands alone.
        if (!isContinuation(utf8[i])) {
            while (end < utf8.size() && isContinuation(utf8[end])) ++end;
        }
        characters.emplace_back(utf8.substr(i, end - i));
        i = end;
    }
    return characters;
}

}  // namespace quorvane::util
