#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Program-wide settings given on the command line or by the environment (the
// pack base address, for one), read by the game by name. Main thread only.
void SetSetting(std::string_view name, std::string value);
// The empty string when the setting was never given.
const std::string& GetSetting(std::string_view name);
// A limit or a length given as a whole number above 0; `fallback` when the setting was never
// given or is anything else.
std::int64_t GetSettingNumber(std::string_view name, std::int64_t fallback);

}  // namespace platform
