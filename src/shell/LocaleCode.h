#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quorvane::locale {

// The languages of the game. The member names are the language ids used everywhere: table
// names, saved settings and the picker's bindings.
enum class LocaleCode {
    en = 0,
    es = 1,
    it = 2,
    nl = 3,
    de = 4,
    ch = 5,
    jp = 6,
    fr = 7,
    ru = 8,
    pt = 9,
    sv = 10,
    ar = 11
};

inline constexpr std::array<std::string_view, 12> kLocaleCodeNames = {"en", "es", "it", "nl", "de", "ch",
                                                                      "jp", "fr", "ru", "pt", "sv", "ar"};

// "en" for LocaleCode::en; empty for a value outside the enumeration.
std::string_view LocaleCodeName(LocaleCode code);
// The code of a language id, compared ignoring letter case as ids are; none for any other text.
std::optional<LocaleCode> ParseLocaleCode(std::string_view id);

}  // namespace quorvane::locale
