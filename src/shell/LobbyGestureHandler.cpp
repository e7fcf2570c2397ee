/*
 * Hooks three listeners onto the owner's gesture handler when the game starts; from then on the
 * start, the moves and the end of a swipe go to the matching methods of m_container.
 */
#include "src/shell/LobbyGestureHandler.h"

#include "platform/core/LiveRef.h"
#include "src/pretend/PtdObject.h"

namespace tumblewick::tansyglen {

void LobbyGestureHandler::OnStartGame() {
    PtdComponentActive::OnStartGame();
    quorvane::pretend::PtdObject* owner = Owner();
    if (!owner || !m_container) return;
    // The order matters: Gestures() is dereferenced at once, so the handler must exist by then.
    owner->InitGestureHandler();
    quorvane::ui::CGestureHandler* gestures = owner->Gestures();
    gestures->SetDraggable();
    // The handler belongs to the owner, which may outlive the container.
    const platform::LiveRef<quorvane::pretend::PtdDraggable> container(m_container);
    // Each listener copies the LiveRef and looks the target up per event, so a swipe that outlasts
    // the container is dropped.
    gestures->OnStartSwipeListeners.push_back([container](const quorvane::ui::SwipeEventData& ev) {
        if (auto* drag = container.Get()) drag->OnStartSwipe(ev);
    });
    gestures->OnSwipingListeners.push_back([container](const quorvane::ui::SwipeEventData& ev) {
        if (auto* drag = container.Get()) drag->OnSwiping(ev);
    });
    gestures->OnEndSwipeListeners.push_back([container](const quorvane::ui::SwipeEventData& ev) {
        if (auto* drag = container.Get()) drag->OnEndSwipe(ev);
    });
}

POSY_REGISTER_TYPE(LobbyGestureHandler)

}  // namespace tumblewick::tansyglen
