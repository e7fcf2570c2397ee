#pragma once

namespace quorvane::core {

// The state of a count-up timer, in seconds.
struct TimerData {
    explicit TimerData(float max, float multiplier = 1.0f) : Max(max), Multiplier(multiplier) {}

    float Max;
    float Cur = 0.0f;
    float Multiplier;
};

// A count-up timer advanced by its owner. "Running" means elapsed <= maximum, so a
// timer of maximum 0 runs out on its first update with any positive step. Time that
// overshoots the maximum is not carried anywhere.
class Timer {
public:
    // Also takes a whole number of seconds.
    explicit Timer(float max) : m_data(max) {}
    explicit Timer(const TimerData& data) : m_data(data) {}

    // True while time has not run out.
    bool UpdateTimer(float dT);
    // Elapsed over maximum, not clamped; 1 for a timer of no length, which is done at once.
    float GetPercentage() const;
    float GetCurrentTime() const { return m_data.Cur; }
    // Time left; negative once run out.
    float GetDeltaTime() const { return m_data.Max - m_data.Cur; }
    void Reset() { m_data.Cur = 0.0f; }
    // Gives time back, never below 0 nor above the maximum elapsed.
    void AddTime(float time);

    const TimerData& Data() const { return m_data; }
    TimerData& Data() { return m_data; }

private:
    TimerData m_data;
};

// elapsed / duration clamped to 0..1, and 1 for a duration of 0 (never NaN).
float CompletedFraction(float elapsed, float duration);

}  // namespace quorvane::core
