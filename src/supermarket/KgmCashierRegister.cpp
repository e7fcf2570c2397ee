/*
 * Collects the digits the child types into a price and hands it to the cashier mode.
 * InitCashierRegister must run first, since it finds the keys and gives them this register; a tap
 * on a key then comes back as OnTapKeyNumber or OnTapKeyTotal. Typed digits wait in m_text until
 * the total key sends the price out, adds it to the sum and locks the register. It stays locked
 * until IsTappable(true) is called.
 */
#include "src/supermarket/KgmCashierRegister.h"

#include "platform/core/SceneObject.h"
#include "src/audio/SfxManager.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/supermarket/KgmCashierRegisterKey.h"
#include "src/supermarket/Util.h"

namespace tumblewick::supermarket {

void KgmCashierRegister::CheckRegister(platform::DataCheck& check) const {
    if (!m_txtDisplay) check.Error("m_txtDisplay", "the register needs its display");
    bool hasTotal = false;
    // Searches the children itself, because m_registerKeys stays empty until InitCashierRegister
    // has run.
    for (const KgmCashierRegisterKey* key : Object()->GetComponentsInChildren<KgmCashierRegisterKey>(true))
        hasTotal = hasTotal || (key->m_isOther && key->m_otherType == CahierKeyType::Total);
    if (!hasTotal)
        check.Error("m_registerKeys", "no Total key below the register: no price could be written");
}

void KgmCashierRegister::InitCashierRegister(quorvane::audio::SfxManager* sfxManager, KgmCashierMode& mode) {
    m_sfxManager = sfxManager;
    m_controller = &mode;
    m_registerKeys = Object()->GetComponentsInChildren<KgmCashierRegisterKey>(true);
    for (KgmCashierRegisterKey* key : m_registerKeys) key->InitKey(*this);
    if (m_txtDisplay) m_txtDisplay->text.clear();
}

void KgmCashierRegister::UpdateCashierRegister(float dt) {
    for (KgmCashierRegisterKey* key : m_registerKeys) key->UpdateKey(dt);
}

void KgmCashierRegister::PlaySfx(const std::string& clip) const {
    if (m_sfxManager) m_sfxManager->PlaySound(clip, 1, 0.0f, false, {});
}

KgmCashierRegisterKey* KgmCashierRegister::TotalKey() const {
    for (KgmCashierRegisterKey* key : m_registerKeys) {
        if (key->m_isOther && key->m_otherType == CahierKeyType::Total) return key;
    }
    return nullptr;
}

void KgmCashierRegister::OnTapKeyNumber(int n) {
    // A price never starts with 0 and stops at m_maxText digits: tapping 0, 5, 0, 7, 2 leaves
    // "507", as the first 0 and the 2 are refused.
    if (!m_isTappable || HasMaxed() || (m_text.empty() && n == 0) || n < 0 || n > 9) return;
    m_text += static_cast<char>('0' + n);
    RenderDisplay();
    PlaySfx(Constants::SfxCashierButton);
}

void KgmCashierRegister::RenderDisplay() {
    if (m_txtDisplay) m_txtDisplay->text = Util::GetDisplayTotal(m_text, m_maxText);
    // A full price makes the total key blink, since no further digit is taken.
    if (!HasMaxed()) return;
    if (KgmCashierRegisterKey* key = TotalKey()) key->SetBlink(true);
}

void KgmCashierRegister::OnTapKeyTotal(KgmCashierRegisterKey& key) {
    if (!m_isTappable || !HasRegistered()) return;
    key.SetBlink(false);
    // The mode has to get the price before SetTotal clears it. SetTotal also turns m_isTappable
    // off after this call, so a true set by the mode during OnBagRegistered would not last.
    if (m_controller)
        m_controller->OnBagRegistered(m_txtDisplay ? m_txtDisplay->text
                                                   : Util::GetDisplayTotal(m_text, m_maxText));
    SetTotal();
    PlaySfx(Constants::SfxSubmitButtonCorrect);
}

// The sum outlives the display: after the prices 507 and 20 m_total is 527, while m_text is empty
// again.
void KgmCashierRegister::SetTotal() {
    // At most three digits, so it always fits.
    if (!m_text.empty()) m_total += std::stoi(m_text);
    m_text.clear();
    if (m_txtDisplay) m_txtDisplay->text.clear();
    m_isTappable = false;
}

POSY_REGISTER_TYPE(KgmCashierRegister)

}  // namespace tumblewick::supermarket
