#pragma once

#include "src/tween/RangeData.h"

namespace quorvane::tween {

// How long a step runs and how long it waits first, both in seconds.
class TimeData {
public:
    TimeData() = default;
    TimeData(float duration) : m_duration(duration) {}
    TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
    TimeData(RangeData duration, RangeData delay) : m_duration(duration), m_delay(delay) {}

    RangeData m_duration;
    RangeData m_delay;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_duration", &T::m_duration).Field("m_delay", &T::m_delay);
    }
};

}  // namespace quorvane::tween
