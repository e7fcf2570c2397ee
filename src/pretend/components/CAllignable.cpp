/*
 * Moves one child by interpolating between its position at construction and its given end.
 */
#include "src/pretend/components/CAllignable.h"

namespace quorvane::pretend {

CAllignable::CAllignable(platform::RectTransform& rt, platform::Vec2 end, float time)
    : m_rectTransform(&rt.Owner()), m_start(rt.anchoredPosition), m_end(end), m_timer(time) {}

void CAllignable::Arrange(float dt) {
    platform::SceneObject* child = m_rectTransform.Get();
    // A child that is gone ends the work quietly; the arrangement keeps its unit.
    if (!child) return;
    m_timer.UpdateTimer(dt);
    const float t = core::CompletedFraction(m_timer.GetCurrentTime(), m_timer.Data().Max);
    child->Transform().anchoredPosition = m_start + (m_end - m_start) * t;
}

}  // namespace quorvane::pretend
