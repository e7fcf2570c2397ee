/*
 * Moves a point by running a timer and turning its completed fraction into a position between
 * m_start and m_end.
 */
#include "src/core/CLerp.h"

namespace quorvane::core {

CLerp::CLerp(platform::Vec2 start, platform::Vec2 end, float duration)
    : m_start(start), m_end(end), m_duration(duration) {
    Replay();
}

void CLerp::Replay() {
    m_timer.emplace(m_duration);
}

bool CLerp::IsLerping(float dt, platform::Vec2& cur) {
    if (!m_timer) {
        cur = {};
        return false;
    }
    if (!m_timer->UpdateTimer(dt)) {
        // Without the timer the next call reports the glide as over.
        m_timer.reset();
        cur = m_end;
        return true;
    }
    cur = platform::Vec2::Lerp(m_start, m_end, CompletedFraction(m_timer->GetCurrentTime(), m_duration));
    return true;
}

}  // namespace quorvane::core
