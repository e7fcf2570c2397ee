/*
 * Decides when the rating popup may show and carries a button press through to its effect.
 * AddCount raises the counter, Show compares it with m_showCounter and opens the popup, and
 * OnButtonPress plays the button's chain before Answer hides the popup and acts. Two chainers, one
 * for the buttons and one for the popup, are filled in StartSystem and advanced by UpdateSystem.
 * The stop flag and the counter live in RatePersister; without it Show does nothing.
 */
#include "src/rating/RateGameManager.h"

#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"
#include "src/pretend/PtdSystem.h"
#include "src/rating/PrivacyPolicyManager.h"
#include "src/rating/RatePersister.h"
#include "src/util/Strings.h"

namespace rategamesystem {

namespace {

constexpr const char* kShowTween = "tw_show";
constexpr const char* kHideTween = "tw_hide";
// The button name follows directly: "ok" plays "onpressok".
constexpr const char* kPressTweenPrefix = "onpress";

}  // namespace

void RateGameManager::InitSystem() {
    if (m_viewObj) m_viewObj->SetActive(false);
}

void RateGameManager::StartSystem(quorvane::core::QrvEngine& engine) {
    m_engine = &engine;
    m_system = engine.GetSystem<quorvane::pretend::PtdSystem>();
    m_sfxManager = quorvane::audio::FindSfxManager(&engine);
    m_gamePersisters = engine.GetSystem<quorvane::core::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<RatePersister>() : nullptr;
    if (!m_persister) platform::LogError("rate game: there is no rate persister; the popup never shows");
    m_consent = engine.GetSystem<privacypolicy::PrivacyPolicyManager>();
    for (platform::SceneObject* button : {m_buttonClose, m_buttonYes, m_buttonNo}) {
        if (button) m_buttonPressTweener.Add(*button, true);
    }
    if (m_viewObj) m_visibilityTweener.Add(*m_viewObj, true);
    // Without a PtdSystem this falls to the Android address.
    m_url = m_system && m_system->IsAmazon ? m_rateGameUrlAmazon : m_rateGameUrlAndroid;
}

void RateGameManager::UpdateSystem(float dt) {
    m_buttonPressTweener.Update(dt);
    m_visibilityTweener.Update(dt);
}

bool RateGameManager::IsExceedCounter() const {
    return m_persister && m_persister->RateGameCount() >= m_showCounter;
}

bool RateGameManager::IsStopShowRate() const {
    return m_persister && m_persister->StopRateGame();
}

void RateGameManager::AddCount() {
    if (m_persister) m_persister->RateGameCount(m_persister->RateGameCount() + 1);
}

bool RateGameManager::IsShowing() const {
    return m_viewObj && m_viewObj->ActiveSelf();
}

void RateGameManager::Show(bool checkCounter) {
    if (!m_persister || !m_viewObj || IsShowing() || m_persister->StopRateGame()) return;
    // With m_showCounter at 3, counts 0 to 2 return here and 3 goes on. Passing false skips this
    // test but not the stop flag above.
    if (checkCounter && m_persister->RateGameCount() < m_showCounter) return;
    // Consent comes first; the count stays, so the prompt is still due next time.
    if (m_consent && m_consent->IsShowing()) return;
    platform::LogInfo("rate game: the rate popup shows");
    // Set to 0 before SaveAll, so that the restarted count is what gets written.
    m_persister->RateGameCount(0);
    SaveAll();
    m_viewObj->SetActive(true);
    // A chain still running would fight the next one over the same values.
    m_visibilityTweener.FastForward();
    m_visibilityTweener.PlayExistingTween({kShowTween});
}

void RateGameManager::Hide() {
    if (!m_viewObj) return;
    m_viewObj->SetActive(false);
    m_visibilityTweener.FastForward();
    m_visibilityTweener.PlayExistingTween({kHideTween});
}

void RateGameManager::OnButtonPress(const std::string& buttonName) {
    if (!IsShowing() || m_answering) return;
    // Blocks a second press while the chain plays, so that one showing gives one answer; Answer
    // clears it.
    m_answering = true;
    if (m_sfxManager) m_sfxManager->PlaySound(quorvane::audio::SfxData("pop"));
    // The callback keeps its own copy of buttonName, as the caller's string may be gone when the
    // chain ends.
    const bool pressing = m_buttonPressTweener.PlayExistingTween({kPressTweenPrefix + buttonName},
                                                                 [this, buttonName] { Answer(buttonName); });
    // A button without its chain answers at once rather than leave the popup stuck.
    if (!pressing) Answer(buttonName);
}

void RateGameManager::Answer(const std::string& buttonName) {
    m_answering = false;
    Hide();
    const bool ok = quorvane::util::IsEqual(buttonName, "ok");
    // Any other name, such as "close", has only hidden the popup: the stop flag stays clear, and
    // since Show set the count to 0 the popup is due again after m_showCounter more counts.
    if (!ok && !quorvane::util::IsEqual(buttonName, "no")) return;
    if (m_persister) m_persister->StopRateGame(true);
    SaveAll();
    if (ok) tumblewick::posyvale::OpenLinkThroughGate(m_engine, m_url);
}

void RateGameManager::SaveAll() {
    if (m_gamePersisters) m_gamePersisters->SaveAll();
}

RateGameManager* FindRateGameManager(const quorvane::core::QrvEngine* engine) {
    return engine ? engine->GetSystem<RateGameManager>() : nullptr;
}

POSY_REGISTER_TYPE(RateGameManager)

}  // namespace rategamesystem
