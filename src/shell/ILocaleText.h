#pragma once

#include <string>

namespace quorvane::locale {

// A caption that shows the text of an id in the current language.
class ILocaleText {
public:
    virtual ~ILocaleText() = default;
    virtual const std::string& LocId() const = 0;
    virtual void LocText(const std::string& text) = 0;
};

}  // namespace quorvane::locale
