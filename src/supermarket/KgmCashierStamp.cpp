/*
 * Lets the stamp be dragged and reports its release to the cashier mode. The picture changes when
 * the drag starts and changes back when it ends, and the stamp returns to the place it had when
 * InitCashierStamp ran. It starts hidden and appears with Show(true).
 */
#include "src/supermarket/KgmCashierStamp.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void KgmCashierStamp::InitCashierStamp(KgmCashierMode& mode) {
    m_controller = &mode;
    MakeDragHandler();
    // The resting place is read once, so the stamp must already stand there before this call.
    m_initPos = m_rectTransform->anchoredPosition;
    Show(false);
}

void KgmCashierStamp::Show(bool flag) {
    Object()->SetActive(flag);
}

void KgmCashierStamp::ShowSprite(const platform::SpritePtr& sprite) {
    if (!m_img) return;
    m_img->sprite = sprite;
    // Fitted at every change, since the resting and the dragged picture may differ in size.
    quorvane::util::SetNativeSizeLimited(*m_img, PictureSize);
}

void KgmCashierStamp::OnStartSwipe(const quorvane::ui::SwipeEventData&) {
    ShowSprite(m_draggingSprite);
}

void KgmCashierStamp::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    FollowFinger(ev);
}

void KgmCashierStamp::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    ShowSprite(m_initSprite);
    m_rectTransform->anchoredPosition = m_initPos;
    // Told last, with the stamp back at rest, so it is ready for its next use even if the mode
    // hides it now. The answer is not needed, as the stamp jumps back in either case.
    if (m_controller) m_controller->IsStampPlacedOnBag();
}

POSY_REGISTER_TYPE(KgmCashierStamp)

}  // namespace tumblewick::supermarket
