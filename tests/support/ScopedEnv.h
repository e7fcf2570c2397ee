/*
 * Overrides one environment variable through setenv or unsetenv and undoes it in the destructor.
 */
#pragma once

#include <stdlib.h>

#include "support/ScratchFolder.h"

#include <filesystem>
#include <string>

namespace platform::services_test {

using TempFolder = platform::test::ScratchFolder;

// Sets or unsets an environment variable for the scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = ::getenv(name);
        // Tells an unset variable from one set to empty, which old_ alone could not.
        had_ = old != nullptr;
        // Copied before the change below, which may invalidate the pointer getenv returned.
        if (had_) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (had_) {
            ::setenv(name_.c_str(), old_.c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    // A copy would restore the old value a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

}  // namespace platform::services_test
