/*
 * Takes one good from the heap to the end of the belt. The first touch starts its growth and lifts
 * it into the drag layer; letting go starts a chain of glides, in which CheckStateDone picks the
 * next step from m_state. Growth runs beside the travel, so a good may still be growing on the
 * belt. InitScannerItem has to run first, as the start and end of a swipe do nothing without a
 * controller.
 */
#include "src/supermarket/ScannerItem.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/supermarket/ScannerMode.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void ScannerItem::InitScannerItem(ScannerMode& mode, std::string id, platform::SpritePtr sprite,
                                  platform::Vec2 pos, std::string price) {
    InitPopulatedItem(mode, std::move(id), std::move(sprite), pos);
    if (m_contentRect) {
        const platform::Vec2 size = m_contentRect->Size();
        // Only larger pictures are shrunk: 200 by 100 becomes 80 by 40, while 60 by 40 stays.
        if (std::max(size.x, size.y) > HeapSize)
            m_contentRect->SetSize(quorvane::util::WithLargerSide(size, HeapSize));
    }
    m_controller = &mode;
    m_price = std::move(price);
}

float ScannerItem::ScaleUp(float size, float max, float dt, bool& arrived) {
    // From 80 toward 300 with dt 0.1, the side goes to 180, then 280; the next step would be 380,
    // so it stops at 300 and has arrived.
    const float grown = size + GrowSpeed * dt;
    arrived = grown >= max;
    return arrived ? max : grown;
}

void ScannerItem::UpdatePopulateItem(float dt) {
    KgmPopulatedItem::UpdatePopulateItem(dt);
    if (!m_isToNativeSize || !m_contentRect) return;
    const platform::Vec2 size = m_contentRect->Size();
    const bool wide = size.x > size.y;
    bool arrived = false;
    const float side = ScaleUp(wide ? size.x : size.y, wide ? m_nativeSize.x : m_nativeSize.y, dt, arrived);
    if (arrived) m_isToNativeSize = false;
    m_contentRect->SetSize(quorvane::util::WithLargerSide(m_nativeSize, side));
}

void ScannerItem::OnStartSwipe(const quorvane::ui::SwipeEventData&) {
    // m_isFirstTimeDrag stays set, so later touches neither restart the growth nor change the
    // layer.
    if (m_isToNativeSize || m_isFirstTimeDrag || !m_controller) return;
    m_isToNativeSize = true;
    m_isFirstTimeDrag = true;
    if (platform::RectTransform* layer = m_controller->m_dragArea) MoveUnder(*layer);
}

void ScannerItem::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    if (m_isDraggable) FollowFinger(ev);
}

void ScannerItem::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable || !m_controller) return;
    m_rectTransform->localRotation = 0.0f;
    m_controller->ItemOnScanner(*this);
    // Makes a release count once: another one returns at the top and cannot restart the ride.
    m_isDraggable = false;
    if (m_controller->m_dropArea) MoveUnder(*m_controller->m_dropArea);
    if (m_contentRect) m_contentRect->anchoredPosition = {0.0f, m_contentRect->Size().y * 0.5f};
    GlideTo(m_posConveyorStart, m_durationMoveToStartBelt);
    m_state = m_stateToBeltArea;
}

void ScannerItem::CheckStateDone() {
    switch (m_state) {
        case m_stateToBeltArea:
            m_state = m_stateWaiToMove;
            // A glide to the place the good already has works as a timer; the scan pause below
            // does the same.
            GlideTo(m_rectTransform->anchoredPosition, m_durationWaitToMove);
            break;
        case m_stateWaiToMove:
            m_state = m_stateMoveToScan;
            GlideTo(m_posConveyorEnd, m_durationMoveToScan);
            break;
        case m_stateMoveToScan:
            m_state = m_stateScan;
            GlideTo(m_rectTransform->anchoredPosition, m_durationScan);
            // Reported as the scan pause begins, so the price shows while the good lies still.
            if (m_controller) m_controller->OnItemScanned(*this);
            break;
        case m_stateScan:
            m_state = m_stateOutOfScreen;
            GlideTo(m_posOutOfScreen, m_durationMoveToOutOfScreen);
            break;
        case m_stateOutOfScreen:
            if (m_controller) m_controller->RemoveItem(*this);
            break;
        default:
            break;
    }
}

POSY_REGISTER_TYPE(ScannerItem)

}  // namespace tumblewick::supermarket
