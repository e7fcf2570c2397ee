#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/Assert.h"
#include "platform/services/Log.h"

namespace platform::test {

// The message fragment as a regular expression that matches it literally.
inline std::string LiteralPattern(std::string_view text) {
    std::string pattern;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// A misuse of the engine's interface: in a debug build it stops the program with `message`; in a
// release build it logs `message` as an error and goes on, and `unharmed` then checks the fallback.
inline void ExpectMisuse(const std::function<void()>& misuse, std::string_view message,
                         const std::function<void()>& unharmed = {}) {
    if (MisuseStops()) {
        // The child runs the test afresh, so threads of other tests cannot hold a lock it needs.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(misuse(), LiteralPattern(message));
        return;
    }
    {
        ScopedLogCapture log;
        misuse();
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << "no error line with: " << message;
    }
    if (unharmed) unharmed();
}

}  // namespace platform::test
