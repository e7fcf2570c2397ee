/*
 * Tells the time in three forms through one replaceable source. The free functions ask Current(),
 * which takes the override in g_source when one is set and the system clock otherwise.
 * ScopedClockOverride swaps that pointer and later puts the former one back, so callers need not
 * know which clock is in use.
 */
#include "platform/services/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// Taken during static initialisation, i.e. as the program starts.
const std::chrono::steady_clock::time_point g_startup = std::chrono::steady_clock::now();

class SystemClock final : public ClockSource {
public:
    double SecondsSinceStartup() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_startup).count();
    }

    LocalDateTime LocalNow() const override {
        const std::time_t now = std::time(nullptr);
        std::tm parts{};
        ::localtime_r(&now, &parts);
        // tm counts years from 1900 and months from 0, so 126 and 2 become 2026 and 3.
        return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                parts.tm_hour,        parts.tm_min,     parts.tm_sec};
    }

    std::int64_t UnixSeconds() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

// None means the system clock; constant-initialised, so usable from any static initialiser.
constinit const ClockSource* g_source = nullptr;

const ClockSource& System() {
    static const SystemClock system;
    return system;
}

const ClockSource& Current() {
    return g_source ? *g_source : System();
}

}  // namespace

// Only the address is kept, so the source must outlive the override. Nested overrides must end in
// reverse order, or a stale pointer is put back.
ScopedClockOverride::ScopedClockOverride(const ClockSource& source) : previous_(g_source) {
    g_source = &source;
}

ScopedClockOverride::~ScopedClockOverride() {
    g_source = previous_;
}

// Asks the system clock directly: through the free function, a StepClock set as the override would
// call itself without end.
LocalDateTime StepClock::LocalNow() const {
    return System().LocalNow();
}
std::int64_t StepClock::UnixSeconds() const {
    return System().UnixSeconds();
}

double RealtimeSinceStartup() {
    return Current().SecondsSinceStartup();
}
LocalDateTime LocalNow() {
    return Current().LocalNow();
}
std::int64_t UnixSeconds() {
    return Current().UnixSeconds();
}

std::string FormatGeneralDateTime(const LocalDateTime& time) {
    // Hours 0 and 12 both read 12, and 13 reads 1.
    const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
    const char* meridiem = time.hour < 12 ? "AM" : "PM";
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", time.month, time.day, time.year, hour12,
                  time.minute, time.second, meridiem);
    return text;
}

}  // namespace platform
