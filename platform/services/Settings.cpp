/*
 * Holds named text settings in one process-wide table, where a later value replaces an earlier
 * one, and reads them back as text or as positive numbers.
 */
#include "platform/services/Settings.h"

#include <charconv>
#include <map>

namespace platform {

namespace {
std::map<std::string, std::string, std::less<>>& Table() {
    static std::map<std::string, std::string, std::less<>> table;
    return table;
}
}  // namespace

void SetSetting(std::string_view name, std::string value) {
    Table()[std::string(name)] = std::move(value);
}

const std::string& GetSetting(std::string_view name) {
    // Static, so the reference returned for a missing name stays valid.
    static const std::string empty;
    auto it = Table().find(name);
    return it == Table().end() ? empty : it->second;
}

std::int64_t GetSettingNumber(std::string_view name, std::int64_t fallback) {
    const std::string& text = GetSetting(name);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "12x" stops early and "0" is not positive, so both give the
    // fallback.
    return error == std::errc{} && end == text.data() + text.size() && value > 0 ? value : fallback;
}

}  // namespace platform
