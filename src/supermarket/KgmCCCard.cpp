/*
 * Lets a card follow the finger and sends it back to its starting place unless the machine accepts
 * it on release. Init must come first: the handlers use m_controller without a null check once
 * m_isDraggable is set.
 */
#include "src/supermarket/KgmCCCard.h"

#include "src/supermarket/KgmPaymentCC.h"

namespace tumblewick::supermarket {

void KgmCCCard::Init(KgmPaymentCC& machine) {
    m_controller = &machine;
    MakeDragHandler();
    m_posInit = m_rectTransform->anchoredPosition;
    m_isDraggable = true;
}

void KgmCCCard::UpdateCard(float dt) {
    UpdateGlide(dt);
}

void KgmCCCard::OnStartSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable) return;
    m_controller->OnStartSwipe();
    // A card caught on its way back must stop gliding, or UpdateCard would pull it from the
    // finger.
    StopGlide();
    m_rectTransform->localScale = {1.0f, 1.0f, m_rectTransform->localScale.z};
}

void KgmCCCard::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    if (m_isDraggable) FollowFinger(ev);
}

void KgmCCCard::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    if (!m_isDraggable) return;
    if (m_controller->IsCardInMachine(*this)) {
        // An accepted card ignores every later swipe.
        m_isDraggable = false;
        return;
    }
    GlideTo(m_posInit, m_durationBackToInitPos);
}

POSY_REGISTER_TYPE(KgmCCCard)

}  // namespace tumblewick::supermarket
