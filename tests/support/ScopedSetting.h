#pragma once

#include <string>

#include "platform/services/Settings.h"

namespace platform::test {

// Sets a program setting for the scope, then puts the previous value back.
class ScopedSetting {
public:
    ScopedSetting(std::string name, std::string value)
        : name_(std::move(name)), previous_(GetSetting(name_)) {
        SetSetting(name_, std::move(value));
    }
    ~ScopedSetting() { SetSetting(name_, previous_); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string name_;
    std::string previous_;
};

}  // namespace platform::test
