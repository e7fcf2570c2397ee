#pragma once

#include "platform/scene/TypeRegistry.h"

namespace quorvane::tween {

// A time range in seconds, authored in scenes. On its first use it is clamped once
// into 0..1000 (the maximum never below the minimum); each use then draws a value.
struct RangeData {
    RangeData() = default;
    RangeData(float value) : m_min(value), m_max(value) {}
    RangeData(float min, float max) : m_min(min), m_max(max) {}

    // The maximum when the ends are (nearly) equal, else uniform in [minimum, maximum).
    float GetValue();

    float m_min = 0.0f;
    float m_max = 0.0f;
    bool m_hasClamped = false;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_min", &T::m_min).Field("m_max", &T::m_max);
    }
};

}  // namespace quorvane::tween
