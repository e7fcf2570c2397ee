#include "src/supermarket/KgmPopulatedItem.h"

#include "platform/core/SceneObject.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void KgmPopulatedItem::InitPopulatedItem(IPopulateable&, std::string id, platform::SpritePtr sprite,
                                         platform::Vec2 pos) {
    m_id = std::move(id);
    m_rectTransform = &Transform();
    if (m_content) {
        m_contentRect = &m_content->Transform();
        m_content->sprite = std::move(sprite);
        quorvane::util::SetNativeSize(*m_content);
        m_nativeSize = m_contentRect->Size() * 0.5f;
        m_contentRect->SetSize(m_nativeSize);
    }
    m_posInit = pos;
    m_rectTransform->anchoredPosition = pos;
    m_dragHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_dragHandler->SetDraggable();
    m_dragHandler->OnStartSwipeListeners.push_back([this](const auto& ev) { OnStartSwipe(ev); });
    m_dragHandler->OnSwipingListeners.push_back([this](const auto& ev) { OnSwiping(ev); });
    m_dragHandler->OnEndSwipeListeners.push_back([this](const auto& ev) { OnEndSwipe(ev); });
    m_isDraggable = true;
}

void KgmPopulatedItem::UpdatePopulateItem(float dt) {
    if (!m_lerper) return;
    platform::Vec2 cur;
    if (m_lerper->IsLerping(dt, cur)) {
        m_rectTransform->anchoredPosition = cur;
        return;
    }
    m_lerper.reset();
    CheckStateDone();
}

quorvane::util::CenteredRect KgmPopulatedItem::Rect() const {
    quorvane::util::CenteredRect rect = quorvane::util::RectWorldPos(*m_rectTransform);
    rect.size = rect.size * HitScale;
    return rect;
}

void KgmPopulatedItem::FollowFinger(const quorvane::ui::SwipeEventData& ev) {
    const platform::Vec3 scale = quorvane::util::RootTransformOf(*m_rectTransform).localScale;
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    m_rectTransform->anchoredPosition += platform::Vec2{ev.Delta.x / scale.x, ev.Delta.y / scale.y};
}

void KgmPopulatedItem::GlideTo(platform::Vec2 to, float seconds) {
    m_lerper.emplace(m_rectTransform->anchoredPosition, to, seconds);
}

void KgmPopulatedItem::MoveUnder(platform::RectTransform& parent) {
    Object()->SetParent(&parent.Owner(), true);
}

}  // namespace tumblewick::supermarket
