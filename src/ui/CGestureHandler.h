#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerEvents.h"
#include "platform/math/Vector.h"
#include "src/ui/PointerDispatcher.h"
#include "src/ui/SwipeEventData.h"

namespace platform {
class SceneObject;
}

namespace quorvane::ui {

// Callbacks of one kind, called in the order they were added.
template <class... Args>
using GestureListeners = std::vector<std::function<void(Args...)>>;

// Turns the pointer notifications of one element into taps, swipes and presses for its
// listeners. The owner chooses the notifications (SetTappable, SetDraggable, SetPressable)
// and advances it every frame with UpdateHandler.
//
// A press and a swipe each follow one pointer, the first to start them: a second finger on
// the element neither restarts nor ends them.
class CGestureHandler {
public:
    // Subscribes through the object's dispatcher, adding one when the object has none.
    explicit CGestureHandler(platform::SceneObject& object);
    ~CGestureHandler();
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    // The element's click: pressed and released on it.
    void SetTappable();
    // The element's drag begin, drag and drag end.
    void SetDraggable();
    // The element's pointer down and up.
    void SetPressable();
    void UpdateHandler(float dt);

    GestureListeners<platform::Vec2> OnTapListeners;  // the pointer's position
    GestureListeners<const SwipeEventData&> OnStartSwipeListeners;
    GestureListeners<const SwipeEventData&> OnSwipingListeners;
    GestureListeners<const SwipeEventData&> OnEndSwipeListeners;
    GestureListeners<> OnStartPressListeners;
    GestureListeners<float> OnPressingListeners;  // dt, seconds
    GestureListeners<float> OnEndPressListeners;  // totalPressTime, seconds

private:
    using Operation = void (CGestureHandler::*)(const platform::PointerEventData&);

    void Subscribe(PointerNotification kind, Operation operation);
    void OnTap(const platform::PointerEventData& event);
    void OnBeginSwipe(const platform::PointerEventData& event);
    void OnSwipe(const platform::PointerEventData& event);
    void OnEndSwipe(const platform::PointerEventData& event);
    void OnPointerDown(const platform::PointerEventData& event);
    void OnPointerUp(const platform::PointerEventData& event);
    void ResetSwipe();
    void ResetPress();
    // The platform sends nothing more for the pointers on a disabled element, so their
    // gestures are dropped without an end rather than left waiting for a release.
    void OnEventTriggerDisabled();

    platform::Ref<PointerDispatcher> m_eventTrigger;
    bool m_isSwiping = false;
    bool m_isSwipeStarted = false;
    bool m_onDown = false;
    float m_pressTime = 0.0f;
    platform::Vec2 m_beginSwipePos;
    static constexpr float m_swipDistanceTreshold = 15.0f;
    int m_pressPointerId = 0;             // the pointer holding the press, while m_onDown
    std::optional<int> m_swipePointerId;  // the pointer whose drag is going on
};

}  // namespace quorvane::ui
