#include "src/tween/RangeData.h"

#include "platform/math/Numbers.h"
#include "platform/services/Random.h"

namespace quorvane::tween {

namespace {

constexpr float kLongest = 1000.0f;

// Not-a-number lands on the lower end, so a drawn time is always a real number of seconds.
float Clamp(float x, float lo, float hi) {
    return x > lo ? (x < hi ? x : hi) : lo;
}

platform::Random& TimeRandom() {
    static platform::Random random;
    return random;
}

}  // namespace

float RangeData::GetValue() {
    if (!m_hasClamped) {
        m_min = Clamp(m_min, 0.0f, kLongest);
        m_max = Clamp(m_max, m_min, kLongest);
        m_hasClamped = true;
    }
    if (platform::Approximately(m_min, m_max)) return m_max;
    return TimeRandom().NextFloat(m_min, m_max);
}

POSY_REGISTER_TYPE(RangeData)

}  // namespace quorvane::tween
