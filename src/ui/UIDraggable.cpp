/*
 * Moves the element with the pointer: the gesture handler made in Awake reports the start and each
 * step of a swipe, and every step's movement is added to the anchored position.
 */
#include "src/ui/UIDraggable.h"

#include "platform/core/SceneObject.h"
#include "src/ui/ScreenDelta.h"

namespace quorvane::ui {

void UIDraggable::Awake() {
    m_rectTransform = &Transform();
    m_gestureHandler = std::make_unique<CGestureHandler>(*Object());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners.push_back([this](const SwipeEventData& ev) { OnStartSwipe(ev); });
    m_gestureHandler->OnSwipingListeners.push_back([this](const SwipeEventData& ev) { OnSwiping(ev); });
}

void UIDraggable::OnStartSwipe(const SwipeEventData&) {
    Object()->SetAsLastSibling();
}

void UIDraggable::OnSwiping(const SwipeEventData& ev) {
    // With a root scaled to nothing there is no movement to add, so the element stays put.
    if (const std::optional<platform::Vec2> moved = ScreenDeltaToRoot(*m_rectTransform, ev.Delta)) {
        m_rectTransform->anchoredPosition += *moved;
    }
}

POSY_REGISTER_TYPE(UIDraggable)

}  // namespace quorvane::ui
