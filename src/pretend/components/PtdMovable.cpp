/*
 * Keeps one MovableUnit per child, rebuilding them all when the child count changes and otherwise
 * stepping them while the component is active.
 */
#include "src/pretend/components/PtdMovable.h"

namespace quorvane::pretend {

void PtdMovable::UpdateComponent(float dt) {
    if (!IsActive()) return;
    if (m_childCount.Changed(*Object())) {
        m_children.clear();
        for (platform::RectTransform* child : ChildTransforms(*Object()))
            m_children.emplace_back(*child, m_points, m_speed, m_shouldLoop);
        // New units take their first step on the next update.
        return;
    }
    for (MovableUnit& unit : m_children) unit.Move(dt);
}

POSY_REGISTER_TYPE(PtdMovable)

}  // namespace quorvane::pretend
