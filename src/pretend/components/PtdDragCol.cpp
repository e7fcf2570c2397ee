#include "src/pretend/components/PtdDragCol.h"

#include "platform/core/SceneObject.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

// The targets are tested after every movement report, whether or not this drag is moving the object.
void PtdDragCol::OnSwiping(const ui::SwipeEventData& ev) {
    if (m_lockSwipe) return;
    PtdDraggable::OnSwiping(ev);
    CheckDragCollision(ev);
}

void PtdDragCol::CheckDragCollision(const ui::SwipeEventData& ev) {
    if (!m_checkArea) return;
    const util::CenteredRect area = util::RectAgainstRoot(*m_checkArea);
    for (platform::RectTransform* target : m_dropTargets) {
        if (!target || !util::Intersects(area, util::RectAgainstRoot(*target))) continue;
        m_lockSwipe = true;
        BroadcastEvent(
            BaseSenderEv(m_successDropEv.m_senderId, m_successDropEv.m_eventId + target->Owner().Name()));
        OnEndSwipe(ev);
        return;
    }
}

POSY_REGISTER_TYPE(PtdDragCol)

}  // namespace quorvane::pretend
