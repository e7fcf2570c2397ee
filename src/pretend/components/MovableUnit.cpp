/*
 * Steps a scene object along a path by writing each position the path yields into its anchored
 * position.
 */
#include "src/pretend/components/MovableUnit.h"

namespace quorvane::pretend {

MovableUnit::MovableUnit(platform::RectTransform& rt, const std::vector<platform::Vec2>& points, float speed,
                         bool shouldLoop)
    : m_rectTransform(&rt.Owner()),
      m_pathway(points, rt.anchoredPosition),
      m_speed(speed),
      m_shouldLoop(shouldLoop) {}

void MovableUnit::Move(float dt) {
    platform::SceneObject* child = m_rectTransform.Get();
    if (!child) return;
    if (const std::optional<platform::Vec2> at = m_pathway.Move(m_speed * dt)) {
        child->Transform().anchoredPosition = *at;
    } else if (m_shouldLoop) {
        // This call only rewinds the path; the child moves again on the next one.
        m_pathway.Reset();
    }
}

}  // namespace quorvane::pretend
