/*
 * Counts how often a dragged object touches its target. Each movement report tests the overlap; a
 * touch starts the target's tween, raises m_counter and sends the enabled events, and while that
 * tween plays no further touch counts. At m_maxCount counting stops until a reset event.
 */
#include "src/pretend/components/PtdDragStay.h"

#include <string>

#include "src/pretend/PtdObject.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

bool PtdDragStay::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdDraggable::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& reset : m_onResetEv) {
        if (!reset.Matches(ev, scope, false)) continue;
        m_counter = 0;
        return true;
    }
    return false;
}

// Touches count on every movement report, whether or not this drag is moving the object.
void PtdDragStay::OnSwiping(const ui::SwipeEventData& ev) {
    PtdDraggable::OnSwiping(ev);
    if (m_counter >= m_maxCount || !IsOverTarget()) return;
    if (m_target->Tweener().IsTweenPlaying(m_onCollidingTweenId)) return;
    CountTouch();
}

bool PtdDragStay::IsOverTarget() const {
    if (!m_target || !m_target->RootTransform() || !Owner()) return false;
    return util::Intersects(util::RectAgainstRoot(*Owner()->RootTransform()),
                            util::RectAgainstRoot(*m_target->RootTransform()));
}

void PtdDragStay::CountTouch() {
    m_target->Tweener().PlayExistingTween({m_onCollidingTweenId});
    // Raised before the events go out, so the numbering starts at 1: an event id of "hit" is first
    // sent as "hit1".
    ++m_counter;
    if (m_hasCounterEv) BroadcastEvent(m_onIncrementedEv);
    if (m_hasCounterWithNumberEv) {
        BroadcastEvent(BaseSenderEv(m_onIncrementedWithNumberEv.m_senderId,
                                    m_onIncrementedWithNumberEv.m_eventId + std::to_string(m_counter)));
    }
    // With m_maxCount 3 this is sent on the third touch and not again before a reset, since
    // OnSwiping then returns early.
    if (m_hasExceedMaxEv && m_counter >= m_maxCount) BroadcastEvent(m_onExceedMaxEv);
}

POSY_REGISTER_TYPE(PtdDragStay)

}  // namespace quorvane::pretend
