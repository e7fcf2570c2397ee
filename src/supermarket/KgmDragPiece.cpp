#include "src/supermarket/KgmDragPiece.h"

namespace tumblewick::supermarket {

void KgmDragPiece::InitDragPiece() {
    MakeDragHandler();
    m_posInit = m_rectTransform->anchoredPosition;
    StopGlide();
}

// The drag starts only once the finger has come some way: the piece makes that way up, so it
// stays under the finger where it was grabbed.
void KgmDragPiece::OnStartSwipe(const quorvane::ui::SwipeEventData& ev) {
    if (!m_isDraggable) return;
    m_isDragged = true;
    StopGlide();
    OnDragStart();
    MoveByScreen(ev.Travel());
}

void KgmDragPiece::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    if (!m_isDraggable || !m_isDragged) return;
    FollowFinger(ev);
}

void KgmDragPiece::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable || !m_isDragged) return;
    m_isDragged = false;
    OnDragEnd();
}

}  // namespace tumblewick::supermarket
