#include "platform/text/CharClasses.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

using Range = std::pair<char32_t, char32_t>;

template <size_t N>
bool InRanges(const std::array<Range, N>& ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.second; });
}

constexpr std::array<Range, 7> kCombining{{
    {0x0300, 0x036F},  // combining diacritical marks
    {0x0483, 0x0489},  // Cyrillic
    {0x064B, 0x065F},  // Arabic harakat
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF},
    {0xFE20, 0xFE2F},
}};

constexpr std::array<Range, 9> kIdeographic{{
    {0x1100, 0x11FF},  // Hangul jamo
    {0x2E80, 0x2FDF},  // CJK radicals
    {0x3000, 0x303F},  // CJK symbols and punctuation
    {0x3040, 0x30FF},  // Hiragana, Katakana
    {0x3130, 0x318F},  // Hangul compatibility jamo
    {0x3400, 0x4DBF},  // CJK extension A
    {0x4E00, 0x9FFF},  // CJK unified ideographs
    {0xAC00, 0xD7AF},  // Hangul syllables
    {0xFF00, 0xFFEF},  // full-width forms
}};

constexpr std::array<char32_t, 14> kNoBreakBefore{U'、', U'。', U'，', U'．', U'！', U'？', U'：',
                                                  U'；', U'）', U'」', U'』', U'ー', U'〉', U'》'};

}  // namespace

bool IsCombiningMark(char32_t c) {
    return InRanges(kCombining, c);
}
bool IsIdeographic(char32_t c) {
    return InRanges(kIdeographic, c);
}
bool IsNoBreakBefore(char32_t c) {
    return std::find(kNoBreakBefore.begin(), kNoBreakBefore.end(), c) != kNoBreakBefore.end();
}

}  // namespace platform
