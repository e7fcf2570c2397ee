#include "src/supermarket/KgmDragPiece.h"

#include "platform/core/SceneObject.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

void KgmDragPiece::InitDragPiece() {
    m_rectTransform = &Transform();
    m_posInit = m_rectTransform->anchoredPosition;
    m_lerper.reset();
    m_dragHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_dragHandler->SetDraggable();
    m_dragHandler->OnStartSwipeListeners.push_back([this](const auto& ev) { OnStartDrag(ev); });
    m_dragHandler->OnSwipingListeners.push_back([this](const auto& ev) { OnDrag(ev); });
    m_dragHandler->OnEndSwipeListeners.push_back([this](const auto& ev) { OnEndDrag(ev); });
}

void KgmDragPiece::GlideTo(platform::Vec2 to, float seconds) {
    m_lerper.emplace(m_rectTransform->anchoredPosition, to, seconds);
}

bool KgmDragPiece::UpdateGlide(float dt) {
    if (!m_lerper) return false;
    platform::Vec2 cur;
    if (!m_lerper->IsLerping(dt, cur)) {
        m_lerper.reset();
        return false;
    }
    m_rectTransform->anchoredPosition = cur;
    return true;
}

// The drag starts only once the finger has come some way: the piece makes that way up, so it
// stays under the finger where it was grabbed.
void KgmDragPiece::OnStartDrag(const quorvane::ui::SwipeEventData& ev) {
    if (!m_isDraggable) return;
    m_isDragged = true;
    m_lerper.reset();
    OnDragStart();
    MoveBy(ev.Travel());
}

void KgmDragPiece::OnDrag(const quorvane::ui::SwipeEventData& ev) {
    if (!m_isDraggable || !m_isDragged) return;
    MoveBy(ev.Delta);
}

// The finger's movement in screen pixels, in the units of the scaled root canvas.
void KgmDragPiece::MoveBy(platform::Vec2 screenDelta) {
    const platform::Vec3 scale = quorvane::util::RootTransformOf(*m_rectTransform).localScale;
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    m_rectTransform->anchoredPosition += platform::Vec2{screenDelta.x / scale.x, screenDelta.y / scale.y};
}

void KgmDragPiece::OnEndDrag(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable || !m_isDragged) return;
    m_isDragged = false;
    OnDragEnd();
}

}  // namespace tumblewick::supermarket
