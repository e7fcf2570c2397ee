/*
 * Converts between language codes and ids by position, so kLocaleCodeNames must keep the order of
 * the enum's values.
 */
#include "src/shell/LocaleCode.h"

#include "src/util/Strings.h"

namespace quorvane::locale {

std::string_view LocaleCodeName(LocaleCode code) {
    // A negative value turns into a huge size_t and fails the bound test too.
    const auto index = static_cast<size_t>(code);
    return index < kLocaleCodeNames.size() ? kLocaleCodeNames[index] : std::string_view();
}

std::optional<LocaleCode> ParseLocaleCode(std::string_view id) {
    for (size_t i = 0; i < kLocaleCodeNames.size(); ++i) {
        if (util::IsEqual(kLocaleCodeNames[i], id)) return static_cast<LocaleCode>(i);
    }
    return std::nullopt;
}

}  // namespace quorvane::locale
