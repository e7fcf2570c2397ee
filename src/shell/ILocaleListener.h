#pragma once

#include <string>

namespace quorvane::locale {

// Told when the current language changes.
class ILocaleListener {
public:
    virtual ~ILocaleListener() = default;
    virtual void OnChangeLanguage(const std::string& langId) = 0;
};

}  // namespace quorvane::locale
