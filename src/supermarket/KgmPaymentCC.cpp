/*
 * Takes a card payment step by step: Show wakes the object and stores the amount, a card
 * overlapping the machine starts the two insert chains, and the keys are accepted once the second
 * chain is over. Digits collect in m_cur, which a submit compares with m_total; a match starts a
 * timer that UpdatePayment runs down before it loads the next scene. Init has to come first, since
 * it stores the sound manager, links keys and card to the machine and sets up the tweens.
 */
#include "src/supermarket/KgmPaymentCC.h"

#include <optional>

#include "platform/core/LiveRef.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "src/audio/SfxManager.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmCCCard.h"
#include "src/supermarket/KgmPaymentKey.h"
#include "src/supermarket/Util.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

namespace {
const platform::Color kDisplayColor{0, 0, 0, 1};
const platform::Color kWrongColor{1, 0, 0, 1};

// Both are whole numbers in decimal digits and of equal value, however long.
bool IsSameWholeNumber(const std::string& a, const std::string& b) {
    // Strips leading zeros, so "0450" and "450" both become "450", and "000" becomes "0".
    // Comparing the texts instead of parsed numbers means no length can overflow.
    auto digits = [](const std::string& text) -> std::optional<std::string> {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const size_t first = text.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : text.substr(first);
    };
    const auto x = digits(a);
    // Testing x first keeps two unreadable texts from counting as equal. An empty b yields
    // nullopt, which differs from any readable a, so submitting nothing is wrong.
    return x && x == digits(b);
}
}  // namespace

void KgmPaymentCC::CheckMachine(platform::DataCheck& check) const {
    if (!m_card) check.Error("m_card", "the card machine needs its card");
    if (!m_txtDisplay) check.Error("m_txtDisplay", "the card machine needs its display");
    if (Object()->GetComponentsInChildren<KgmPaymentKey>(true).empty())
        check.Error("m_keys", "no KgmPaymentKey below the card machine: nothing could be typed");
}

void KgmPaymentCC::Init(KgmSystem*, quorvane::audio::SfxManager* sfxManager) {
    m_sfxManager = sfxManager;
    m_keys = Object()->GetComponentsInChildren<KgmPaymentKey>(true);
    for (KgmPaymentKey* key : m_keys) key->InitPaymentKey(*this);
    if (m_card) m_card->Init(*this);
    if (m_txtDisplay) m_txtDisplay->text = EmptyDisplay;
    m_tweener.Add(*Object(), true);
    m_tweener.PlayExistingTween({m_tweenLoop});
    // Stays inactive until Show; m_isSelected is still false too, so UpdatePayment does nothing in
    // between.
    Object()->SetActive(false);
}

void KgmPaymentCC::Show(const std::string& total) {
    if (m_sfxManager) m_sfxManager->StopAudioByName(Constants::SfxVoiceCashCard, false, 0.0f);
    PlaySfx(Constants::SfxSwipeCreditCard);
    Object()->SetActive(true);
    m_total = total;
    m_isSelected = true;
}

void KgmPaymentCC::UpdatePayment(float dt) {
    if (!m_isSelected) return;
    m_tweener.Update(dt);
    if (m_card) m_card->UpdateCard(dt);
    // A false from UpdateTimer is taken as time run out. The timer is dropped along with it, so
    // later updates don't ask for the scene again.
    if (m_timerDuration && !m_timerDuration->UpdateTimer(dt)) {
        m_timerDuration.reset();
        GetWorld()->LoadScene(m_sceneBag);
    }
}

void KgmPaymentCC::PlaySfx(const std::string& clip, float delay) const {
    if (m_sfxManager) m_sfxManager->PlaySound(clip, 1, delay, false, {});
}

void KgmPaymentCC::PlayThen(const char* tweenId, std::function<void()> then) {
    // The callback may run after this scene is gone; the live reference sees to that.
    auto guarded = [self = platform::LiveRef<KgmPaymentCC>(this), then] {
        if (self.Get()) then();
    };
    // Without this fallback a machine lacking one of the insert chains would never reach
    // OnCardSettled, and its keys would stay dead.
    if (!m_tweener.PlayExistingTween({tweenId}, guarded)) then();
}

void KgmPaymentCC::OnStartSwipe() {
    m_tweener.StopTween(m_tweenLoop);
}

// More than a question: a true answer has already started the swipe sound and the insert chain.
bool KgmPaymentCC::IsCardInMachine(KgmCCCard& card) {
    if (!m_machine || !quorvane::util::Intersects(card.Rect(), quorvane::util::RectWorldPos(*m_machine)))
        return false;
    PlaySfx(Constants::SfxSwipe, SwipeSoundDelay);
    PlayThen(m_tweenInsertCC, [this] { OnCardInserted(); });
    return true;
}

void KgmPaymentCC::OnCardInserted() {
    // The card changes parent between the two chains. A missing card or place skips only this
    // move, and the payment still goes on.
    if (m_card && m_cardPlace) m_card->Object()->SetParent(&m_cardPlace->Owner(), true);
    PlayThen(m_tweenInsertCCFinish, [this] { OnCardSettled(); });
}

void KgmPaymentCC::OnCardSettled() {
    PlaySfx(Constants::SfxVoiceEnterTotal);
    m_isAbleToPress = true;
}

void KgmPaymentCC::RenderDisplay() {
    if (!m_txtDisplay) return;
    // Setting the colour here turns a display left red by a wrong answer black again at the next
    // digit or undo.
    m_txtDisplay->color = kDisplayColor;
    m_txtDisplay->text = Util::GetDisplayTotal(m_cur, m_maxText);
}

void KgmPaymentCC::OnTapKeyNumber(int n) {
    // A leading zero is refused, so m_cur never starts with 0. The sixth digit is still taken at
    // size 5; a seventh is ignored.
    if (!m_isAbleToPress || static_cast<int>(m_cur.size()) >= m_maxText || (m_cur.empty() && n == 0)) return;
    // Adding n to '0' gives a digit character only for 0 to 9.
    if (n < 0 || n > 9) return;
    m_cur += static_cast<char>('0' + n);
    RenderDisplay();
    PlaySfx(Constants::SfxButton);
}

void KgmPaymentCC::OnUndo() {
    if (!m_isAbleToPress || m_cur.empty()) return;
    m_cur.pop_back();
    RenderDisplay();
    PlaySfx(Constants::SfxUndoButton);
}

void KgmPaymentCC::OnClean() {
    if (!m_isAbleToPress) return;
    if (m_txtDisplay) m_txtDisplay->text = EmptyDisplay;
    m_cur.clear();
    PlaySfx(Constants::SfxUndoButton);
}

void KgmPaymentCC::OnSubmit() {
    if (!m_isAbleToPress) return;
    const bool right = m_isForceCorrect || IsSameWholeNumber(m_total, m_cur);
    // A wrong amount keeps m_cur and leaves the keys open, so the child can correct it and submit
    // again.
    if (!right) {
        if (m_txtDisplay) m_txtDisplay->color = kWrongColor;
        PlaySfx(Constants::SfxSubmitButtonWrong);
        return;
    }
    m_timerDuration.emplace(m_durationThanks);
    if (m_txtDisplay) m_txtDisplay->text = ThanksText;
    PlaySfx(Constants::SfxVoiceGreatJob);
    // Closes the keys while the thanks are showing; otherwise another submit would restart the
    // timer.
    m_isAbleToPress = false;
    PlaySfx(Constants::SfxSubmitButtonCorrect);
}

POSY_REGISTER_TYPE(KgmPaymentCC)

}  // namespace tumblewick::supermarket
