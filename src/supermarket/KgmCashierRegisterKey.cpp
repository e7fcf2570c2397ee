/*
 * Passes taps on a key to its register and plays the key's tweens. InitKey sets up the tap handler
 * and the tweener, and UpdateKey must then be called with the passing time for the tweens to run.
 */
#include "src/supermarket/KgmCashierRegisterKey.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmCashierRegister.h"

namespace tumblewick::supermarket {

void KgmCashierRegisterKey::InitKey(KgmCashierRegister& cashRegister) {
    m_register = &cashRegister;
    m_tapHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners.push_back([this](platform::Vec2 pos) { OnTap(pos); });
    m_tweener.Add(*Object(), true);
}

void KgmCashierRegisterKey::SetBlink(bool flag) {
    if (flag) {
        m_tweener.PlayExistingTween({m_tweenBlinkId});
        return;
    }
    // Stops the blink before the unblink tween begins, so that the two do not work on the key
    // together.
    m_tweener.Stop();
    m_tweener.PlayExistingTween({m_tweenUnblinkId});
}

void KgmCashierRegisterKey::OnTap(platform::Vec2) {
    // Comes before any test, so the key answers the finger even when the register is locked or
    // refuses the digit.
    m_tweener.PlayExistingTween({m_tweenTapId});
    if (!m_register) return;
    if (m_isNumeric)
        m_register->OnTapKeyNumber(m_number);
    else if (m_isOther && m_otherType == CahierKeyType::Total)
        m_register->OnTapKeyTotal(*this);
}

POSY_REGISTER_TYPE(KgmCashierRegisterKey)

}  // namespace tumblewick::supermarket
