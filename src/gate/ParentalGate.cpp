/*
 * Holds a request back until a sum is answered on the keypad. Ask stores the request and draws the
 * question, PressKey gathers two digits, and the second leads to Passed or Failed. Every way out,
 * cancelling and a scene change included, ends in Close, which drops the request. m_asking is true
 * from Show to Close, and m_failing marks the part of that time in which a wrong answer is shown.
 * Without a sound manager or localization the gate still works, silent and in English.
 */
#include "src/gate/ParentalGate.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"
#include "src/shell/LocalizationManager.h"

namespace tumblewick::posyvale {

namespace {

constexpr const char* kShowTween = "tw_show";
constexpr const char* kShakeTween = "tw_shake";

}  // namespace

void ParentalGate::CheckParts(const ParentalGate& gate, platform::DataCheck& check) {
    if (!gate.m_overlay) check.Error("m_overlay", "the gate needs its overlay");
    if (!gate.m_question) check.Error("m_question", "the gate needs a text for its question");
    if (gate.m_answerBoxes.size() != kAnswerLength ||
        std::count(gate.m_answerBoxes.begin(), gate.m_answerBoxes.end(), nullptr) > 0) {
        check.Error("m_answerBoxes", "the gate needs two answer boxes, tens then units");
    }
    // A copy is sorted because the order of m_keys itself gives each key its digit. Sorting puts
    // equal keys side by side for adjacent_find, and the test expects a null key at the front. The
    // size is compared first, so front() is not called on an empty list.
    std::vector<platform::SceneObject*> keys = gate.m_keys;
    std::sort(keys.begin(), keys.end());
    if (keys.size() != kDigits || keys.front() == nullptr ||
        std::adjacent_find(keys.begin(), keys.end()) != keys.end()) {
        check.Error("m_keys", "the gate needs ten different keys, for 0 to 9 in that order");
    }
}

void ParentalGate::InitSystem() {
    if (m_overlay) m_overlay->SetActive(false);
    if (m_wrongSign) m_wrongSign->SetActive(false);
}

void ParentalGate::StartSystem(quorvane::core::QrvEngine& engine) {
    m_sfxManager = quorvane::audio::FindSfxManager(&engine);
    m_locale = engine.GetSystem<quorvane::locale::LocalizationManager>();
    // Added once here; Show and Failed then start the panel's tweens by name.
    if (m_panel) m_tweener.Add(*m_panel, true);
}

void ParentalGate::UpdateSystem(float dt) {
    // Moves the shake along too, and the end of the shake is what closes the gate after a wrong
    // answer.
    m_tweener.Update(dt);
}

void ParentalGate::OnChangeScene(int) {
    if (m_asking) Close();
}

bool ParentalGate::OpenLink(const std::string& url) {
    if (url.empty()) {
        platform::LogError("grown-ups' gate: there is no address to open");
        return false;
    }
    if (!platform::IsOpenableUrl(url)) {
        platform::LogError("grown-ups' gate: refusing the address \"" + platform::PrintableUrl(url) + "\"");
        return false;
    }
    // The address is captured by copy, since the caller's string may be gone by the time the sum
    // is answered.
    return Ask([url] { platform::OpenUrl(url); });
}

bool ParentalGate::Ask(std::function<void()> onPassed) {
    // The first request keeps its question and its callback. This also holds while a wrong answer
    // is still being shown.
    if (m_asking) {
        platform::LogError("grown-ups' gate: already asking; the new request is dropped");
        return false;
    }
    m_onPassed = std::move(onPassed);
    m_questionAsked = DrawGateQuestion(m_random);
    Show();
    return true;
}

void ParentalGate::Show() {
    m_asking = true;
    m_failing = false;
    m_entered.clear();
    if (m_question) m_question->text = m_questionAsked.Text(m_locale);
    // Close clears m_entered but not the boxes or the wrong sign, so what the last question left
    // on the panel is removed here.
    for (platform::Text* box : m_answerBoxes) {
        if (box) box->text.clear();
    }
    if (m_wrongSign) m_wrongSign->SetActive(false);
    if (m_overlay) m_overlay->SetActive(true);
    m_tweener.PlayExistingTween({kShowTween});
    PlaySound("pop");
}

void ParentalGate::PressKey(platform::SceneObject* key) {
    // The gate may be closed, shaking or already have both digits; the press is then ignored
    // without a sound.
    if (!m_asking || m_failing || m_entered.size() >= kAnswerLength) return;
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    // Null is refused separately, because it would otherwise match an empty entry in m_keys.
    if (!key || found == m_keys.end()) return;
    // The key's place is its digit: the eighth key is at index 7 and gives '7'.
    const char digit = static_cast<char>('0' + (found - m_keys.begin()));
    const size_t place = m_entered.size();
    if (place < m_answerBoxes.size() && m_answerBoxes[place])
        m_answerBoxes[place]->text = std::string(1, digit);
    m_entered += digit;
    PlaySound("button");
    // The second digit decides at once.
    if (m_entered.size() < kAnswerLength) return;
    // For six times seven, "42" reads as 42 and passes. A leading zero is harmless to the reading:
    // "07" is 7, which is below the lowest answer and fails.
    if (std::stoi(m_entered) == m_questionAsked.Answer()) {
        Passed();
    } else {
        Failed();
    }
}

void ParentalGate::Passed() {
    // Closed first: what the request runs may ask again.
    std::function<void()> onPassed = std::move(m_onPassed);
    // Close empties m_onPassed, which is why the request was moved to a local first.
    Close();
    if (onPassed) onPassed();
}

void ParentalGate::Failed() {
    m_failing = true;
    // Dropped before the shake starts, so the request cannot run however the shake ends. m_asking
    // stays true until Close, so new requests are refused meanwhile.
    m_onPassed = {};
    if (m_wrongSign) m_wrongSign->SetActive(true);
    PlaySound("wrong");
    // Without a shake to watch, it closes at once.
    if (!m_tweener.PlayExistingTween({kShakeTween}, [this] { Close(); })) Close();
}

void ParentalGate::Cancel() {
    // Also works during the shake, closing the gate early.
    if (!m_asking) return;
    PlaySound("pop");
    Close();
}

void ParentalGate::Close() {
    m_asking = false;
    m_failing = false;
    m_onPassed = {};
    m_entered.clear();
    // On their end values, so a shake cut short leaves the panel where it belongs.
    m_tweener.FastForward();
    if (m_overlay) m_overlay->SetActive(false);
}

std::optional<int> ParentalGate::CurrentAnswer() const {
    // There is still an answer while a wrong one is being shown, as m_asking lasts until Close.
    if (!m_asking) return std::nullopt;
    return m_questionAsked.Answer();
}

platform::SceneObject* ParentalGate::KeyFor(int digit) const {
    // The reverse of PressKey's lookup; a digit without a key gives null.
    if (digit < 0 || static_cast<size_t>(digit) >= m_keys.size()) return nullptr;
    return m_keys[static_cast<size_t>(digit)];
}

void ParentalGate::PlaySound(const char* name) {
    if (m_sfxManager) m_sfxManager->PlaySound(quorvane::audio::SfxData(name));
}

bool OpenLinkThroughGate(const quorvane::core::QrvEngine* engine, const std::string& url) {
    // A null engine is treated like an engine without a gate, and the address is refused.
    ParentalGate* gate = engine ? engine->GetSystem<ParentalGate>() : nullptr;
    if (!gate) {
        platform::LogError("there is no grown-ups' gate: the address is not opened");
        return false;
    }
    return gate->OpenLink(url);
}

POSY_REGISTER_TYPE(ParentalGate)

}  // namespace tumblewick::posyvale
