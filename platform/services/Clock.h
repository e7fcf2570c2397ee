#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A local calendar date and time of day, as people read it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// Where the time comes from; the system's unless a test puts another in place.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual double SecondsSinceStartup() const = 0;
    virtual LocalDateTime LocalNow() const = 0;
    virtual std::int64_t UnixSeconds() const = 0;
};

// A clock that says what it is told.
struct FixedClock final : ClockSource {
    double secondsSinceStartup = 0.0;
    LocalDateTime local;
    std::int64_t unixSeconds = 0;

    double SecondsSinceStartup() const override { return secondsSinceStartup; }
    LocalDateTime LocalNow() const override { return local; }
    std::int64_t UnixSeconds() const override { return unixSeconds; }
};

// A clock whose time since startup moves only when told, by a fixed frame step, so that a
// scripted headless run times the same on any machine. Dates stay the system's.
class StepClock final : public ClockSource {
public:
    void Advance(double seconds) { seconds_ += seconds; }

    double SecondsSinceStartup() const override { return seconds_; }
    LocalDateTime LocalNow() const override;
    std::int64_t UnixSeconds() const override;

private:
    double seconds_ = 0.0;
};

// Puts `source` in place of the system clock while alive; main thread only.
class ScopedClockOverride {
public:
    explicit ScopedClockOverride(const ClockSource& source);
    ~ScopedClockOverride();
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;

private:
    const ClockSource* previous_;
};

// Monotonic seconds since the program started; keeps running while play is paused.
double RealtimeSinceStartup();
LocalDateTime LocalNow();
// Whole seconds since 1970-01-01 UTC.
std::int64_t UnixSeconds();

// The general date-time format of one fixed culture, "M/d/yyyy h:mm:ss tt":
// 3/7/2026 4:05:09 PM.
std::string FormatGeneralDateTime(const LocalDateTime& time);

}  // namespace platform
