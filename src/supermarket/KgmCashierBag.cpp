/*
 * Moves a bag between four fixed places: start, conveyor end, scale and exit. The mode starts the
 * roll-in and the stamping, the finger does the part between, and UpdateCashierBag advances the
 * glides and reports the end of the last one.
 */
#include "src/supermarket/KgmCashierBag.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void KgmCashierBag::InitCashierBag(KgmCashierMode& mode, std::string id, platform::SpritePtr sprite) {
    m_controller = &mode;
    m_id = std::move(id);
    if (m_content) {
        m_content->sprite = std::move(sprite);
        quorvane::util::SetNativeSizeLimited(*m_content, ContentSize);
    }
    MakeDragHandler();
    m_rectTransform->anchoredPosition = m_posInit;
    if (m_stamp) m_stamp->Object()->SetActive(false);
}

void KgmCashierBag::UpdateCashierBag(float dt) {
    if (!UpdateGlide(dt) || !m_hasDone) return;
    // Cleared before the call because OnBagDone destroys this bag's object; nothing here may touch
    // the bag afterwards.
    m_hasDone = false;
    m_controller->OnBagDone();
}

void KgmCashierBag::SetMoveOnConveyor(float duration) {
    GlideFromTo(m_posInit, m_posConveyorEnd, duration);
}

void KgmCashierBag::SetStamped(bool flag) {
    if (m_stamp) m_stamp->Object()->SetActive(flag);
    if (!flag) return;
    GlideFromTo(m_posOnScan, m_posEnd, LeaveSeconds);
    // Marks this glide as the final one; the earlier glides end without a report.
    m_hasDone = true;
}

void KgmCashierBag::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    if (IsDraggable() && m_controller->IsFront(*this)) FollowFinger(ev);
}

void KgmCashierBag::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    if (!IsDraggable() || !m_controller->IsFront(*this)) return;
    // Asked once per release, as a hit also deals new pictures to the selectors. A miss sends the
    // bag back to the conveyor's end, where it can be dragged again.
    m_hasScaled = m_controller->IsBagPlacedOnScale(*this);
    GlideTo(m_hasScaled ? m_posOnScan : m_posConveyorEnd, PlaceSeconds);
}

POSY_REGISTER_TYPE(KgmCashierBag)

}  // namespace tumblewick::supermarket
