#include "src/tween/TweenLerpData.h"

#include <utility>

#include "src/tween/CEasings.h"
#include "src/tween/UnitInterval.h"

namespace quorvane::tween {

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData)
    : m_start(start), m_end(end), m_tweenData(tweenData) {
    Replay();
}

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, TimeData time)
    : TweenLerpData(start, end, TweenData(time)) {}

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, float duration, float delay)
    : TweenLerpData(start, end, TweenData(TimeData(duration, delay))) {}

void TweenLerpData::Replay() {
    m_values = m_start;
    m_lerpTimer.reset();
    m_delayTimer.emplace(m_tweenData.m_timeData.m_delay.GetValue());
}

bool TweenLerpData::Update(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) return true;
        m_delayTimer.reset();
        m_lerpTimer.emplace(m_tweenData.m_timeData.m_duration.GetValue());
        return true;
    }
    if (!m_lerpTimer) return false;
    // Ends when the time is out, and at once when there is no time to spend: a step of no
    // length must land on its end even on an update of no time, and 0/0 must never be eased.
    const core::TimerData& time = m_lerpTimer->Data();
    if (!m_lerpTimer->UpdateTimer(dt) || !(time.Max > 0.0f)) {
        m_lerpTimer.reset();
        return false;
    }
    const float fraction = core::CompletedFraction(time.Cur, time.Max);
    const float eased = ClampUnit(CEasings::GetEasing(fraction, m_tweenData.m_easeType));
    for (std::size_t i = 0; i < m_start.Size(); ++i)
        m_values[i] = m_start[i] + eased * (m_end[i] - m_start[i]);
    return true;
}

void TweenLerpData::Done() {
    m_lerpTimer.reset();
    m_delayTimer.reset();
    m_values = m_end;
}

void TweenLerpData::Swap() {
    std::swap(m_start, m_end);
}

}  // namespace quorvane::tween
