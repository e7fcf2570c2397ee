/*
 * Examines the text of a language table and returns its faults as a list, which is empty when none
 * is found. The checks run from coarse to fine: bad UTF-8 or a text that is not one JSON object
 * ends the work early, and only then is each entry looked at. Repeated keys are caught during the
 * parse itself.
 */
#include "src/shell/LocaleTableCheck.h"

#include <regex>
#include <set>

#include <nlohmann/json.hpp>

namespace quorvane::locale {

namespace {

// The offset of the first byte that does not belong to well-formed UTF-8; none when all do.
std::optional<size_t> FirstBadUtf8(std::string_view text) {
    // Each round takes one whole character. For é, the bytes C3 A9, the lead gives length 2 and
    // the bits 3, and the next byte makes (3 << 6) | 0x29 = 0xE9.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        // Covers a stray continuation byte as well as a sequence cut off by the end of the text,
        // and keeps the loop below within bounds.
        if (length == 0 || i + length > text.size()) return i;
        unsigned long codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to
        // 0, below 0x80, so this overlong form is refused, as are surrogates and values past
        // 0x10FFFF.
        constexpr unsigned long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return i;
        i += length;
    }
    return std::nullopt;
}

bool HasQuoteOrBackslash(std::string_view text) {
    return text.find_first_of("\"\\") != std::string_view::npos;
}

}  // namespace

std::vector<LocaleTableProblem> CheckLocaleTable(std::string_view text) {
    std::vector<LocaleTableProblem> problems;
    if (const std::optional<size_t> bad = FirstBadUtf8(text)) {
        problems.push_back({"", "is not UTF-8 (byte " + std::to_string(*bad) + ")"});
        return problems;
    }
    std::set<std::string> seen;
    // The parsed object keeps one value per key, so a repeat can only be seen while parsing. Depth
    // 1 means the keys of the outermost object; a key written three times is reported twice.
    const nlohmann::json::parser_callback_t noteKeys = [&](int depth, nlohmann::json::parse_event_t event,
                                                           nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1) {
            const std::string key = parsed.get<std::string>();
            if (!seen.insert(key).second) problems.push_back({key, "is repeated"});
        }
        return true;
    };
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const nlohmann::json table = nlohmann::json::parse(text, noteKeys, false);
    if (table.is_discarded() || !table.is_object()) {
        problems.push_back({"", "is not one JSON object of texts"});
        return problems;
    }
    // At least one underscore is required: lobby_title passes, while title and lobby__title do
    // not.
    static const std::regex snakeCase("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    for (auto it = table.begin(); it != table.end(); ++it) {
        const std::string& key = it.key();
        if (!it->is_string()) {
            problems.push_back({key, "is not a text (the table is one flat object of strings)"});
            continue;
        }
        // Tested before the key's form, so a key with a quote in it is reported once and not
        // twice.
        if (HasQuoteOrBackslash(key) || HasQuoteOrBackslash(it->get<std::string>()))
            problems.push_back(
                {key, "holds a quote or a backslash, which the game's table reader cannot read"});
        else if (!std::regex_match(key, snakeCase))
            problems.push_back({key, "is not a key in lower snake case (area_item)"});
    }
    return problems;
}

}  // namespace quorvane::locale
