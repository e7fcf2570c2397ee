/*
 * Runs the consent popup as a small sequence driven by UpdateSystem: Show starts a timer, the
 * timer leads to Appear, and Appear plays the opening chain that unlocks the buttons. AcceptClick
 * locks them again, stores the answer and plays the closing chain, whose end hides the object. At
 * most one chainer is held at a time, replaced through DropTweener. StartSystem has to run before
 * Show, which otherwise finds no PtdSystem and keeps the popup hidden.
 */
#include "src/rating/PrivacyPolicyManager.h"

#include "platform/services/Log.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"
#include "src/pretend/PtdSystem.h"
#include "src/rating/PrivacyPolicyPersister.h"

namespace privacypolicy {

namespace {

constexpr float kPressedScale = 0.95f;

void SetScale(platform::Image* image, float scale) {
    if (image) image->Transform().localScale = {scale, scale, 1.0f};
}

}  // namespace

void PrivacyPolicyManager::InitSystem() {
    Object()->SetActive(false);
}

void PrivacyPolicyManager::StartSystem(quorvane::core::QrvEngine& engine) {
    m_engine = &engine;
    m_system = engine.GetSystem<quorvane::pretend::PtdSystem>();
    m_gamePersisters = engine.GetSystem<quorvane::core::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<PrivacyPolicyPersister>() : nullptr;
    if (!m_persister)
        platform::LogError("privacy policy: there is no privacy policy persister; consent cannot be kept");
}

bool PrivacyPolicyManager::IsShowing() const {
    return Object()->ActiveSelf();
}

void PrivacyPolicyManager::Show(int sceneIndex) {
    // Leaving and entering the scene again starts from the wait.
    m_appearTimer.reset();
    DropTweener();
    // Without its persister the consent is unknown, and asking is right.
    const bool firstStart = !m_persister || m_persister->FirstStart();
    // Each of these keeps the popup hidden: another scene, consent already given, no PtdSystem, or
    // its m_PPTosActive off.
    if (sceneIndex != m_sceneIndexToShow || !firstStart || !m_system || !m_system->m_PPTosActive) {
        Object()->SetActive(false);
        return;
    }
    Object()->SetActive(true);
    if (m_content) m_content->alpha = 0.0f;
    m_appearTimer.emplace(m_appearDelay);
    // Held until Appear's chain ends, or until Appear itself when there is no chain; the popup is
    // already active and would otherwise take taps unseen, at alpha 0.
    m_lockButton = true;
}

void PrivacyPolicyManager::UpdateSystem(float dt) {
    if (m_appearTimer && !m_appearTimer->UpdateTimer(dt)) {
        // Cleared before Appear so that it runs once per showing.
        m_appearTimer.reset();
        Appear();
    }
    // The completion callbacks leave m_tweener alone; resetting it from one could destroy the
    // chainer in the middle of its own Update.
    if (m_tweener && !m_tweener->Update(dt)) m_tweener.reset();
}

void PrivacyPolicyManager::Appear() {
    if (PlayOnPopup("tw_appear", [this] { m_lockButton = false; })) return;
    // Nothing to animate: shown as it ends, and it takes taps at once.
    if (m_content) m_content->alpha = 1.0f;
    m_lockButton = false;
}

void PrivacyPolicyManager::AcceptClick(platform::Image* image) {
    if (m_lockButton || !IsShowing()) return;
    // Put back by hand, since OnButtonUnpressed does nothing once the lock below is set.
    SetScale(image, 1.0f);
    m_lockButton = true;
    if (m_persister) {
        m_persister->FirstStart(false);
        m_persister->Save();
    }
    const auto close = [this] {
        m_lockButton = false;
        Object()->SetActive(false);
    };
    // Without a closing chain the same steps run at once; otherwise the lock would stay set and
    // the popup open.
    if (!PlayOnPopup("tw_disappear", close)) close();
}

void PrivacyPolicyManager::OnButtonPressed(platform::Image* image) {
    if (!m_lockButton) SetScale(image, kPressedScale);
}

void PrivacyPolicyManager::OnButtonUnpressed(platform::Image* image) {
    if (!m_lockButton) SetScale(image, 1.0f);
}

void PrivacyPolicyManager::PPClick(platform::Image* image) {
    OpenThroughGate(m_privacyPolicyURL, image);
}

void PrivacyPolicyManager::TOSClick(platform::Image* image) {
    OpenThroughGate(m_termsOfServiceURL, image);
}

void PrivacyPolicyManager::OpenThroughGate(const std::string& url, platform::Image* image) {
    if (m_lockButton || !IsShowing()) return;
    tumblewick::posyvale::OpenLinkThroughGate(m_engine, url);
    SetScale(image, 1.0f);
}

bool PrivacyPolicyManager::PlayOnPopup(const char* chain, quorvane::tween::OnCompleteCallback onComplete) {
    DropTweener();
    m_tweener = std::make_unique<quorvane::tween::CTweenChainer>();
    m_tweener->Add(*Object(), true);
    if (m_tweener->PlayExistingTween({chain}, std::move(onComplete))) return true;
    m_tweener.reset();
    return false;
}

// Stopped first: a tween left playing by a dropped chainer would never be played again.
void PrivacyPolicyManager::DropTweener() {
    if (!m_tweener) return;
    m_tweener->Stop();
    m_tweener.reset();
}

POSY_REGISTER_TYPE(PrivacyPolicyManager)

}  // namespace privacypolicy
