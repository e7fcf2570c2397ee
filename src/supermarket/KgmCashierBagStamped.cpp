/*
 * Runs a bag through two drags that share one release handler: first to the register, then, once
 * priced, to the plastic bag. SetRegistered switches from the first to the second. The last drop
 * starts a shrink, and its end makes the mode remove the bag.
 */
#include "src/supermarket/KgmCashierBagStamped.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/tween/CTweenScale.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void KgmCashierBagStamped::InitCashierBagStamped(KgmCashierMode& mode, platform::SpritePtr sprite) {
    m_controller = &mode;
    if (m_content) {
        m_content->sprite = std::move(sprite);
        quorvane::util::SetNativeSizeLimited(*m_content, ContentSize);
    }
    MakeDragHandler();
    m_rectTransform->anchoredPosition = m_posInit;
}

void KgmCashierBagStamped::UpdateBag(float dt) {
    UpdateGlide(dt);
    if (!m_tweenScale || m_tweenScale->UpdateTween(dt)) return;
    // Dropped before the call because OnInsertToPlasticBag destroys this bag's object; the call
    // must stay last.
    m_tweenScale.reset();
    m_controller->OnInsertToPlasticBag();
}

void KgmCashierBagStamped::SetMoveOnConveyor(float duration) {
    GlideFromTo(m_posInit, m_posConveyorEnd, duration);
}

void KgmCashierBagStamped::SetRegistered(const std::string& price) {
    // Makes the bag draggable again, while the next line sends its next release to the plastic bag
    // check.
    m_isPlacedOnRegister = false;
    m_isRegistered = true;
    if (m_txtPrice) m_txtPrice->text = price;
}

bool KgmCashierBagStamped::IsInPlay() const {
    return IsDraggable() && m_controller->IsFront(*this);
}

void KgmCashierBagStamped::OnSwiping(const quorvane::ui::SwipeEventData& ev) {
    if (IsInPlay()) FollowFinger(ev);
}

void KgmCashierBagStamped::OnEndSwipe(const quorvane::ui::SwipeEventData&) {
    if (!IsInPlay()) return;
    if (!m_isRegistered) {
        m_isPlacedOnRegister = m_controller->IsBagPlacedOnRegister(*this);
        // A miss goes back to the conveyor's end. A hit locks the bag on the register until its
        // price comes.
        GlideTo(m_isPlacedOnRegister ? m_posRegister : m_posConveyorEnd, PlaceSeconds);
        return;
    }
    if (!m_controller->IsPlacedOnPlasticBag(*this)) {
        // A priced bag that misses goes back to the register, not to the conveyor, and can be
        // tried again.
        GlideTo(m_posRegister, PlaceSeconds);
        return;
    }
    GlideTo(m_posPlasticBag, PlaceSeconds);
    // Glide and shrink run together: the bag arrives after 0.3 seconds and is gone after 0.5, when
    // the mode is told.
    auto shrink = std::make_unique<quorvane::tween::CTweenScale>(
        quorvane::tween::TargetType::RectTransform, *Object(),
        std::vector<quorvane::tween::ScaleData>{quorvane::tween::ScaleData({0.0f, 0.0f}, ShrinkSeconds)});
    shrink->Start();
    m_tweenScale = std::move(shrink);
}

POSY_REGISTER_TYPE(KgmCashierBagStamped)

}  // namespace tumblewick::supermarket
