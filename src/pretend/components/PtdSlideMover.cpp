/*
 * Turns the owner's swipe callbacks into broadcast events. InitComponent makes the gesture handler
 * draggable and hooks up three listeners: the start stores m_beginPos, each movement measures both
 * axes against it, and SendDistance builds the event id from the result.
 */
#include "src/pretend/components/PtdSlideMover.h"

#include <cmath>
#include <limits>

#include "src/pretend/PtdObject.h"
#include "src/pretend/components/GestureListening.h"

namespace quorvane::pretend {

namespace {

// Toward zero, as whole pixels; a distance beyond what an int holds (or NaN) is none.
int WholePixels(float distance) {
    // Written as a negated "less than" so that NaN, which fails every such comparison, is caught
    // too. Casting NaN or a value outside the int range would be undefined.
    if (!(std::fabs(distance) < static_cast<float>(std::numeric_limits<int>::max()))) return 0;
    return static_cast<int>(distance);
}

}  // namespace

void PtdSlideMover::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    PtdObject* owner = Owner();
    if (!owner) return;
    owner->InitGestureHandler();
    ui::CGestureHandler& gestures = *owner->Gestures();
    gestures.SetDraggable();
    ListenWhileAlive(gestures.OnStartSwipeListeners, *this, &PtdSlideMover::OnBeginScroll);
    ListenWhileAlive(gestures.OnSwipingListeners, *this, &PtdSlideMover::OnScroll);
    ListenWhileAlive(gestures.OnEndSwipeListeners, *this, &PtdSlideMover::OnEndScroll);
}

void PtdSlideMover::OnBeginScroll(const ui::SwipeEventData& ev) {
    if (!IsActive()) return;
    m_beginPos = ev.Pos;
    BroadcastEvent(m_onSlideStartEv);
}

void PtdSlideMover::OnScroll(const ui::SwipeEventData& ev) {
    if (!IsActive()) return;
    // Measured from the start, not from the last movement: begun at x 100 and now at 139.6, dx is
    // 39. A dx of 0 picks the left event, which SendDistance then drops.
    const int dx = WholePixels(ev.Pos.x - m_beginPos.x);
    SendDistance(dx > 0 ? m_onSlideRightEv : m_onSlideLeftEv, dx);
    const int dy = WholePixels(ev.Pos.y - m_beginPos.y);
    SendDistance(dy > 0 ? m_onSlideUpEv : m_onSlideDownEv, dy);
}

void PtdSlideMover::OnEndScroll(const ui::SwipeEventData&) {
    if (IsActive()) BroadcastEvent(m_onSlideEndEv);
}

void PtdSlideMover::SendDistance(const BaseSenderEv& ev, int distance) {
    // Without the id test, an event with no event id would go out as a bare number.
    if (distance == 0 || ev.m_senderId.empty() || ev.m_eventId.empty()) return;
    BroadcastEvent(BaseSenderEv(ev.m_senderId, ev.m_eventId + std::to_string(distance)));
}

POSY_REGISTER_TYPE(PtdSlideMover)

}  // namespace quorvane::pretend
