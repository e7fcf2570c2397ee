/*
 * Turns a tap on the key's object into one OnTapKeyNumber call that carries m_number.
 */
#include "src/supermarket/KgmPaymentKey.h"

#include "src/supermarket/KgmPaymentCC.h"

namespace tumblewick::supermarket {

void KgmPaymentKey::InitPaymentKey(KgmPaymentCC& machine) {
    m_controller = &machine;
    m_tapHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_tapHandler->SetTappable();
    // Capturing this relies on the key owning the handler that holds the listener.
    m_tapHandler->OnTapListeners.push_back([this](platform::Vec2 pos) { OnTap(pos); });
}

void KgmPaymentKey::OnTap(platform::Vec2) {
    if (m_controller) m_controller->OnTapKeyNumber(m_number);
}

POSY_REGISTER_TYPE(KgmPaymentKey)

}  // namespace tumblewick::supermarket
