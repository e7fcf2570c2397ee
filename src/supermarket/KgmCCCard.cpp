#include "src/supermarket/KgmCCCard.h"

#include "src/supermarket/KgmPaymentCC.h"

namespace tumblewick::supermarket {

void KgmCCCard::Init(KgmPaymentCC& machine) {
    m_controller = &machine;
    m_rectTransform = &Transform();
    m_posInit = m_rectTransform->anchoredPosition;
    m_dragHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_dragHandler->SetDraggable();
    m_dragHandler->OnStartSwipeListeners.push_back([this](const auto& ev) { OnStartSwipe(ev); });
    m_dragHandler->OnSwipingListeners.push_back([this](const auto& ev) { OnSwiping(ev); });
    m_dragHandler->OnEndSwipeListeners.push_back([this](const auto& ev) { OnEndSwipe(ev); });
    m_isDraggable = true;
}

void KgmCCCard::UpdateCard(float dt) {
    if (!m_lerper) return;
    platform::Vec2 cur;
    if (m_lerper->IsLerping(dt, cur))
        m_rectTransform->anchoredPosition = cur;
    else
        m_lerper.reset();
}

quorvane::util::CenteredRect KgmCCCard::Rect() const {
    quorvane::util::CenteredRect rect = quorvane::util::RectWorldPos(*m_rectTransform);
    rect.size = rect.size * HitScale;
    return rect;
}

void KgmCCCard::OnStartSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable) return;
    m_controller->OnStartSwipe();
    m_lerper.reset();
    m_rectTransform->localScale = {1.0f, 1.0f, m_rectTransform->localScale.z};
}

void KgmCCCard::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    if (!m_isDraggable) return;
    const platform::Vec3 scale = quorvane::util::RootTransformOf(*m_rectTransform).localScale;
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    m_rectTransform->anchoredPosition += platform::Vec2{ev.Delta.x / scale.x, ev.Delta.y / scale.y};
}

void KgmCCCard::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable) return;
    if (m_controller->IsCardInMachine(*this)) {
        m_isDraggable = false;
        return;
    }
    m_lerper.emplace(m_rectTransform->anchoredPosition, m_posInit, m_durationBackToInitPos);
}

POSY_REGISTER_TYPE(KgmCCCard)

}  // namespace tumblewick::supermarket
