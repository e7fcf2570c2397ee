#include "src/supermarket/KgmGroceryItemBase.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/supermarket/IGroceryMode.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

namespace {

// The size scaled down, keeping its proportions, so its larger side is at most `most`.
platform::Vec2 FitWithin(platform::Vec2 size, float most) {
    const float larger = std::max(size.x, size.y);
    return larger > most ? size * (most / larger) : size;
}

}  // namespace

void KgmGroceryItemBase::InitItem(IGroceryMode& controller, platform::RectTransform& parent,
                                  platform::RectTransform* cart, std::string id) {
    m_controller = &controller;
    m_parent = &parent;
    m_cart = cart;
    m_id = std::move(id);
    m_image = GetComponent<platform::Image>();
    m_rectTransform = &Transform();
    m_posInit = m_rectTransform->anchoredPosition;
    m_dragHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_dragHandler->SetDraggable();
    m_dragHandler->OnStartSwipeListeners.push_back([this](const auto& ev) { OnStartDrag(ev); });
    m_dragHandler->OnSwipingListeners.push_back([this](const auto& ev) { OnDrag(ev); });
    m_dragHandler->OnEndSwipeListeners.push_back([this](const auto& ev) { OnEndDrag(ev); });
    m_childrenImages = Object()->GetComponentsInChildren<platform::Image>(true);
    m_isDraggable = true;
}

void KgmGroceryItemBase::UpdateItem(float dt) {
    if (!m_lerper) return;
    platform::Vec2 cur;
    if (m_lerper->IsLerping(dt, cur))
        m_rectTransform->anchoredPosition = cur;
    else
        m_lerper.reset();
}

quorvane::util::CenteredRect KgmGroceryItemBase::Rect() const {
    quorvane::util::CenteredRect rect = quorvane::util::RectWorldPos(*m_rectTransform);
    rect.size = rect.size * HitScale;
    return rect;
}

void KgmGroceryItemBase::GlideTo(platform::Vec2 to) {
    m_lerper.emplace(m_rectTransform->anchoredPosition, to, GlideSeconds);
}

void KgmGroceryItemBase::OnStartDrag(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable || !m_controller) return;
    m_isDragged = true;
    m_lerper.reset();
    if (platform::RectTransform* layer = m_controller->DragLayer())
        Object()->SetParent(&layer->Owner(), true);
}

void KgmGroceryItemBase::OnDrag(const quorvane::ui::SwipeEventData& ev) {
    if (!m_isDraggable || !m_isDragged) return;
    const platform::Vec3 scale = quorvane::util::RootTransformOf(*m_rectTransform).localScale;
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    m_rectTransform->anchoredPosition += platform::Vec2{ev.Delta.x / scale.x, ev.Delta.y / scale.y};
}

void KgmGroceryItemBase::OnEndDrag(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable || !m_isDragged) return;
    m_isDragged = false;
    if (m_controller->IsInCart(*this)) {
        PutInCart();
        return;
    }
    Object()->SetParent(&m_parent->Owner(), true);
    GlideTo(m_posInit);
}

void KgmGroceryItemBase::PutInCart() {
    m_isDraggable = false;
    m_rectTransform->SetSize(FitWithin(m_rectTransform->Size(), CartedSize));
    if (m_cart) Object()->SetParent(&m_cart->Owner(), true);
    for (platform::Image* image : m_childrenImages) {
        image->raycastTarget = false;
        platform::RectTransform& t = image->Transform();
        t.SetSize(FitWithin(t.Size(), CartedSize));
    }
    m_rectTransform->anchorMin = {0.5f, 0.5f};
    m_rectTransform->anchorMax = {0.5f, 0.5f};
    OnCarted();
}

}  // namespace tumblewick::supermarket
