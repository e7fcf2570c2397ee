/*
 * Turns pointer events into gestures by keeping two independent states, one for the press and one
 * for the swipe, each tied to the pointer that began it. The Set methods hook handlers to the
 * dispatcher with this object as the key; from then on events drive the states, and the frame
 * update adds up the time of a held press. The callbacks hold a bare pointer to the handler, so
 * the destructor removes them.
 */
#include "src/ui/CGestureHandler.h"

#include "platform/core/SceneObject.h"

namespace quorvane::ui {

namespace {
// On a copy, so that a listener may add listeners; they hear from the next notification on.
// The handler touches none of its state after this, as a listener may end its owner.
template <class Listeners, class... Values>
void Notify(const Listeners& listeners, const Values&... values) {
    const Listeners calling = listeners;
    for (const auto& listener : calling) listener(values...);
}
}  // namespace

CGestureHandler::CGestureHandler(platform::SceneObject& object) {
    auto* eventTrigger = object.GetComponent<PointerDispatcher>();
    if (!eventTrigger) eventTrigger = object.AddComponent<PointerDispatcher>();
    m_eventTrigger = eventTrigger;
    eventTrigger->AddDisableCallback(this, [this] { OnEventTriggerDisabled(); });
}

CGestureHandler::~CGestureHandler() {
    if (PointerDispatcher* eventTrigger = m_eventTrigger.Get()) eventTrigger->RemoveCallbacks(this);
}

void CGestureHandler::Subscribe(PointerNotification kind, Operation operation) {
    PointerDispatcher* eventTrigger = m_eventTrigger.Get();
    if (!eventTrigger) return;
    eventTrigger->AddCallback(kind, this, [this, operation](const platform::PointerEventData& event) {
        (this->*operation)(event);
    });
}

void CGestureHandler::SetTappable() {
    Subscribe(PointerNotification::Click, &CGestureHandler::OnTap);
}

void CGestureHandler::SetDraggable() {
    Subscribe(PointerNotification::BeginDrag, &CGestureHandler::OnBeginSwipe);
    Subscribe(PointerNotification::Drag, &CGestureHandler::OnSwipe);
    Subscribe(PointerNotification::EndDrag, &CGestureHandler::OnEndSwipe);
}

void CGestureHandler::SetPressable() {
    Subscribe(PointerNotification::Down, &CGestureHandler::OnPointerDown);
    Subscribe(PointerNotification::Up, &CGestureHandler::OnPointerUp);
}

void CGestureHandler::UpdateHandler(float dt) {
    if (!m_onDown) return;
    m_pressTime += dt;
    Notify(OnPressingListeners, dt);
}

void CGestureHandler::OnTap(const platform::PointerEventData& event) {
    // The release that ends a swipe clicks too, before its drag end.
    if (m_isSwipeStarted || m_isSwiping) return;
    Notify(OnTapListeners, event.position);
}

void CGestureHandler::OnBeginSwipe(const platform::PointerEventData& event) {
    // Another finger's drag is ignored until the first one ends, so the point the threshold is
    // measured from does not jump.
    if (m_swipePointerId) return;
    m_swipePointerId = event.pointerId;
    // Kept with or without start-swipe listeners, so one added during the drag measures from here.
    m_beginSwipePos = event.position;
}

void CGestureHandler::OnSwipe(const platform::PointerEventData& event) {
    // An empty optional equals no id, so a movement without a drag in progress is dropped here as
    // well.
    if (m_swipePointerId != event.pointerId) return;
    // Measured in a straight line from where the drag began: from (100, 100), a pointer at (109,
    // 112) is exactly 15 away and still ignored, while (112, 116) is 20 away and counts. A swipe
    // that comes back inside the radius goes unreported there but is not ended.
    const bool beyondThreshold =
        platform::Vec2::Distance(m_beginSwipePos, event.position) > m_swipDistanceTreshold;
    if (!beyondThreshold) return;
    const SwipeEventData data(event.delta, event.position, event.pressPosition);
    // With no start listener the swipe is never marked as started, so the swiping and end
    // listeners stay silent too.
    if (!OnStartSwipeListeners.empty() && !m_isSwipeStarted) {
        // The movement that starts a swipe is not also reported as swiping.
        m_isSwipeStarted = true;
        Notify(OnStartSwipeListeners, data);
    } else if (!OnSwipingListeners.empty() && m_isSwipeStarted) {
        m_isSwiping = true;
        Notify(OnSwipingListeners, data);
    }
}

void CGestureHandler::OnEndSwipe(const platform::PointerEventData& event) {
    if (m_swipePointerId != event.pointerId) return;
    // Worked out before the reset, which clears the flag read here.
    const bool reportEnd = !OnEndSwipeListeners.empty() && m_isSwipeStarted;
    ResetSwipe();
    if (reportEnd)
        Notify(OnEndSwipeListeners, SwipeEventData(event.delta, event.position, event.pressPosition));
}

void CGestureHandler::OnPointerDown(const platform::PointerEventData& event) {
    if (m_onDown) return;
    m_onDown = true;
    m_pressPointerId = event.pointerId;
    m_pressTime = 0.0f;
    Notify(OnStartPressListeners);
}

void CGestureHandler::OnPointerUp(const platform::PointerEventData& event) {
    if (!m_onDown || m_pressPointerId != event.pointerId) return;
    // Copied out first, as ResetPress zeroes the time.
    const float totalPressTime = m_pressTime;
    ResetPress();
    Notify(OnEndPressListeners, totalPressTime);
}

void CGestureHandler::ResetSwipe() {
    m_isSwiping = false;
    m_isSwipeStarted = false;
    m_beginSwipePos = {};
    m_swipePointerId.reset();
}

// The pointer id may stay stale: it is read only while m_onDown is set, and the next down
// overwrites it.
void CGestureHandler::ResetPress() {
    m_onDown = false;
    m_pressTime = 0.0f;
}

void CGestureHandler::OnEventTriggerDisabled() {
    ResetSwipe();
    ResetPress();
}

}  // namespace quorvane::ui
