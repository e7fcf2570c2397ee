/*
 * Gives a piece its drag input, its movement and its enlarged hit area. MakeDragHandler has to run
 * before the piece is moved or glided, because it sets the transform those methods use. A glide is
 * only stored when requested; the derived piece advances it by calling UpdateGlide.
 */
#include "src/supermarket/DraggedPiece.h"

#include "platform/core/SceneObject.h"

namespace tumblewick::supermarket {

quorvane::util::CenteredRect DraggedPiece::Rect() const {
    quorvane::util::CenteredRect rect = quorvane::util::RectWorldPos(Transform());
    // The centre stays put: a piece of 100 by 50 is hit within 800 by 400.
    rect.size = rect.size * HitScale;
    return rect;
}

void DraggedPiece::MakeDragHandler() {
    m_rectTransform = &Transform();
    m_dragHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_dragHandler->SetDraggable();
    // The listeners hold a bare this pointer, so the piece must stay alive for as long as its
    // handler can call them.
    m_dragHandler->OnStartSwipeListeners.push_back([this](const auto& ev) { OnStartSwipe(ev); });
    m_dragHandler->OnSwipingListeners.push_back([this](const auto& ev) { OnSwiping(ev); });
    m_dragHandler->OnEndSwipeListeners.push_back([this](const auto& ev) { OnEndSwipe(ev); });
}

void DraggedPiece::MoveByScreen(platform::Vec2 screenDelta) {
    const platform::Vec3 scale = quorvane::util::RootTransformOf(*m_rectTransform).localScale;
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // At a root scale of 1.5, a drag of 30 pixels moves the piece 20 units, which keeps it under
    // the finger.
    m_rectTransform->anchoredPosition += platform::Vec2{screenDelta.x / scale.x, screenDelta.y / scale.y};
}

void DraggedPiece::GlideTo(platform::Vec2 to, float seconds) {
    GlideFromTo(m_rectTransform->anchoredPosition, to, seconds);
}

void DraggedPiece::GlideFromTo(platform::Vec2 from, platform::Vec2 to, float seconds) {
    m_lerper.emplace(from, to, seconds);
}

bool DraggedPiece::UpdateGlide(float dt) {
    // No glide and a glide still under way both give false, so true comes once per glide and can
    // trigger what follows arrival.
    if (!m_lerper) return false;
    platform::Vec2 cur;
    if (m_lerper->IsLerping(dt, cur)) {
        m_rectTransform->anchoredPosition = cur;
        return false;
    }
    m_lerper.reset();
    return true;
}

void DraggedPiece::MoveUnder(platform::RectTransform& parent) {
    Object()->SetParent(&parent.Owner(), true);
}

}  // namespace tumblewick::supermarket
