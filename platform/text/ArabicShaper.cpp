/*
 * Turns logical text into display order line by line using FriBidi. ShapeArabic splits at newlines
 * and puts them back, while ShapeLine finds embedding levels, joins and shapes the letters, then
 * reorders them. If FriBidi reports failure, the line comes back as it was given.
 */
#include "platform/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The shaper leaves this filler where a ligature swallowed its second letter.
constexpr FriBidiChar kLigatureFill = 0xFEFF;

std::u32string ShapeLine(std::u32string_view line) {
    if (line.empty()) return {};
    const auto len = static_cast<FriBidiStrIndex>(line.size());
    // A mutable copy, because shaping and reordering both work in place.
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());

    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    // Starts neutral, so the line's own letters decide its direction; the call below writes the
    // result back for the reordering step.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()) ==
        0) {
        return std::u32string(line);
    }
    fribidi_get_joining_types(chars.data(), len, joining.data());
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    // Shaping must come before reordering, since letter joins depend on neighbours in logical
    // order.
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), len, joining.data(),
                  chars.data());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, direction, levels.data(),
                             chars.data(), nullptr) == 0) {
        return std::u32string(line);
    }
    std::u32string out;
    out.reserve(chars.size());
    // Fillers go last, because the parallel arrays need one entry per character until then: lam
    // and alef become a ligature plus a filler, and two entries end as one.
    std::copy_if(chars.begin(), chars.end(), std::back_inserter(out),
                 [](FriBidiChar c) { return c != kLigatureFill; });
    return out;
}

}  // namespace

std::u32string ShapeArabic(std::u32string_view logical) {
    std::u32string out;
    size_t begin = 0;
    while (true) {
        // With no newline left, find gives npos, and the minimum clamps it to the text's end.
        const size_t end = std::min(logical.find(U'\n', begin), logical.size());
        out += ShapeLine(logical.substr(begin, end - begin));
        if (end == logical.size()) break;
        out.push_back(U'\n');
        begin = end + 1;
    }
    return out;
}

}  // namespace platform
