#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

// One line of a text: the characters [begin, end), trailing spaces left out.
struct LineRange {
    size_t begin = 0;
    size_t end = 0;
    constexpr bool operator==(const LineRange&) const = default;
};

// The width of the characters [begin, end) as drawn.
using MeasureFn = std::function<float(size_t begin, size_t end)>;

// Greedy line breaking: "\n" always ends a line; with a positive width, lines also
// break after spaces and around ideographic characters so that each fits. A word
// wider than the whole width gets a line of its own and overflows.
std::vector<LineRange> BreakLines(std::u32string_view text, float maxWidth, const MeasureFn& measure);

}  // namespace platform
