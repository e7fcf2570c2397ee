/*
 * Moves a good through a fixed path: it follows the finger, rises when let go, drops while its
 * picture shrinks, and comes to rest. m_state goes 0, 1, 2, 3; the release takes the first step
 * and CheckStateDone the other two. The mode given to InitBagItem supplies the parents for these
 * moves and hears of the release and the landing.
 */
#include "src/supermarket/KgmBagItem.h"

#include <algorithm>

#include "src/supermarket/KgmBagMode.h"

namespace tumblewick::supermarket {

void KgmBagItem::InitBagItem(KgmBagMode& mode, std::string id, platform::SpritePtr sprite,
                             platform::Vec2 pos) {
    InitPopulatedItem(mode, std::move(id), std::move(sprite), pos);
    m_controller = &mode;
    if (m_contentRect) m_rectTransform->anchoredPosition.y = m_contentRect->Size().y * 0.5f;
}

void KgmBagItem::UpdatePopulateItem(float dt) {
    KgmPopulatedItem::UpdatePopulateItem(dt);
    ScaleDown(dt);
}

void KgmBagItem::ScaleDown(float dt) {
    if (!m_isScalingDown || !m_contentRect) return;
    // From scale 1.0 with a dt of 0.1, the first step gives 0.5 and the second is held at 0.2,
    // which ends the shrinking.
    const float scale = std::max(m_contentRect->localScale.x - ShrinkSpeed * dt, SmallestScale);
    m_contentRect->localScale = {scale, scale, m_contentRect->localScale.z};
    if (scale <= SmallestScale) m_isScalingDown = false;
}

void KgmBagItem::OnStartSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable || !m_controller) return;
    if (platform::RectTransform* layer = m_controller->m_dragArea) MoveUnder(*layer);
}

void KgmBagItem::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    if (m_isDraggable) FollowFinger(ev);
}

void KgmBagItem::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable || !m_controller) return;
    // Cleared first, so a second release cannot count the same good twice in the mode.
    m_isDraggable = false;
    // The new parent comes before GlideTo because RiseTo is an anchored position under it. A null
    // area skips only this move; the jump and the count still happen.
    if (platform::RectTransform* place = m_controller->GetItemPlaceArea()) MoveUnder(*place);
    GlideTo(RiseTo, RiseSeconds);
    m_state = m_stateMoveUp;
    m_controller->OnItemEndSwipe();
}

void KgmBagItem::CheckStateDone() {
    if (m_state == m_stateMoveUp) {
        m_state = m_stateMoveDown;
        GlideTo(DropTo, DropSeconds);
        m_isScalingDown = true;
    } else if (m_state == m_stateMoveDown) {
        // Later calls find state 3 and do nothing, so each landing is reported once.
        m_state = m_stateMoveDone;
        if (m_controller) {
            if (platform::RectTransform* stay = m_controller->GetItemStayArea()) MoveUnder(*stay);
            m_controller->OnItemInBag();
        }
    }
}

POSY_REGISTER_TYPE(KgmBagItem)

}  // namespace tumblewick::supermarket
