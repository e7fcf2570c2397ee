/*
 * Adds scaled steps to an elapsed time and measures it against a maximum.
 */
#include "src/core/Timer.h"

#include <algorithm>

namespace quorvane::core {

bool Timer::UpdateTimer(float dT) {
    m_data.Cur += m_data.Multiplier * dT;
    return m_data.Cur <= m_data.Max;
}

float Timer::GetPercentage() const {
    return m_data.Max == 0.0f ? 1.0f : m_data.Cur / m_data.Max;
}

void Timer::AddTime(float time) {
    // With Max 10 and Cur 3, AddTime(5) stops at 0. The inner max keeps the clamp's upper bound
    // from falling below its lower one.
    m_data.Cur = std::clamp(m_data.Cur - time, 0.0f, std::max(m_data.Max, 0.0f));
}

float CompletedFraction(float elapsed, float duration) {
    if (duration <= 0.0f) return 1.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace quorvane::core
