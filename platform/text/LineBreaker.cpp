/*
 * Splits text into index ranges, one per displayed line, without copying characters. BreakLines
 * cuts at newlines, and BreakParagraph wraps each piece greedily, asking the caller's measure
 * function for widths. Spaces at line ends are left out of the ranges.
 */
#include "platform/text/LineBreaker.h"

#include "platform/text/CharClasses.h"

namespace platform {

namespace {

size_t TrimEnd(std::u32string_view text, size_t begin, size_t end) {
    while (end > begin && text[end - 1] == U' ') --end;
    return end;
}

size_t SkipSpaces(std::u32string_view text, size_t i, size_t end) {
    while (i < end && text[i] == U' ') ++i;
    return i;
}

// Whether a line may end before text[i].
bool CanBreakBefore(std::u32string_view text, size_t i) {
    // Needs i of at least 1, which the caller ensures by starting one past the line start.
    const char32_t prev = text[i - 1];
    const char32_t next = text[i];
    if (next == U' ' || IsCombiningMark(next)) return false;
    if (prev == U' ') return true;
    return (IsIdeographic(prev) || IsIdeographic(next)) && !IsNoBreakBefore(next);
}

void BreakParagraph(std::u32string_view text, size_t begin, size_t end, float maxWidth,
                    const MeasureFn& measure, std::vector<LineRange>& lines) {
    size_t lineStart = SkipSpaces(text, begin, end);
    if (lineStart == end) {
        // A blank paragraph still yields an empty range, so it keeps its line.
        lines.push_back({begin, begin});
        return;
    }
    size_t fitted = lineStart;  // the last break position known to fit on the current line
    for (size_t i = lineStart + 1; i <= end; ++i) {
        if (i < end && !CanBreakBefore(text, i)) continue;
        // The first piece of a line is accepted unmeasured, so a word wider than maxWidth gets a
        // line to itself instead of stalling the loop.
        if (fitted == lineStart || measure(lineStart, TrimEnd(text, lineStart, i)) <= maxWidth) {
            fitted = i;
            continue;
        }
        // With room for five equal-width characters, "aa bb cc" fits up to 6, fails at 8, and
        // gives {0, 5} and then {6, 8}.
        lines.push_back({lineStart, TrimEnd(text, lineStart, fitted)});
        lineStart = SkipSpaces(text, fitted, end);
        fitted = i;
    }
    lines.push_back({lineStart, TrimEnd(text, lineStart, end)});
}

}  // namespace

std::vector<LineRange> BreakLines(std::u32string_view text, float maxWidth, const MeasureFn& measure) {
    std::vector<LineRange> lines;
    size_t begin = 0;
    while (true) {
        size_t end = text.find(U'\n', begin);
        if (end == std::u32string_view::npos) end = text.size();
        if (maxWidth > 0) {
            BreakParagraph(text, begin, end, maxWidth, measure, lines);
        } else {
            // A width of zero or less turns wrapping off, and leading spaces are kept.
            lines.push_back({begin, TrimEnd(text, begin, end)});
        }
        if (end == text.size()) break;
        begin = end + 1;
    }
    return lines;
}

}  // namespace platform
