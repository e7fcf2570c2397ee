#pragma once

namespace quorvane::ads {

// One network's advertisement shown when the program comes back to the foreground.
class IOpenApp {
public:
    virtual ~IOpenApp() = default;
    virtual void ShowOpenApp() = 0;
    virtual int Order() const = 0;
    // A provider that shows itself on resume; the manager then leaves resume to it.
    virtual bool HasOwnAppResumeMethod() const = 0;
    virtual void HasOwnAppResumeMethod(bool value) = 0;
    // Loaded and not yet expired.
    virtual bool IsAdAvailable() const = 0;
};

}  // namespace quorvane::ads
