#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "src/core/ISystem.h"
#include "src/core/Timer.h"
#include "src/tween/CTweenChainer.h"

namespace quorvane::core {
class GamePersisters;
class QrvEngine;
}  // namespace quorvane::core
namespace quorvane::pretend {
class PtdSystem;
}

namespace privacypolicy {

class PrivacyPolicyPersister;

// The one-time consent popup: in one scene, until a grown-up accepts the privacy policy and
// terms. The popup is this system's own object, a canvas above the scene whose shade takes
// every touch meant for the scene. It waits m_appearDelay, plays "tw_appear", then takes
// taps; Accept saves the consent at once and plays "tw_disappear". The policy and terms
// links open through the grown-ups' gate. Buttons ignore taps while locked: during the delay
// and both chains.
class PrivacyPolicyManager : public platform::Component, public quorvane::core::ISystem {
public:
    // The popup starts hidden.
    void InitSystem() override;
    void StartSystem(quorvane::core::QrvEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override { Show(index); }

    void Show(int sceneIndex);
    bool IsShowing() const;
    bool IsLocked() const { return m_lockButton; }

    // Bound to the popup's buttons (the argument is the button's image).
    void AcceptClick(platform::Image* image);
    void OnButtonPressed(platform::Image* image);
    void OnButtonUnpressed(platform::Image* image);
    void PPClick(platform::Image* image);
    void TOSClick(platform::Image* image);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_privacyPolicyURL", &T::m_privacyPolicyURL)
            .Field("m_termsOfServiceURL", &T::m_termsOfServiceURL)
            .Field("m_appearDelay", &T::m_appearDelay)
            .Field("m_content", &T::m_content)
            .Field("m_sceneIndexToShow", &T::m_sceneIndexToShow)
            .Method("AcceptClick", &T::AcceptClick)
            .Method("OnButtonPressed", &T::OnButtonPressed)
            .Method("OnButtonUnpressed", &T::OnButtonUnpressed)
            .Method("PPClick", &T::PPClick)
            .Method("TOSClick", &T::TOSClick);
    }

    std::string m_privacyPolicyURL;
    std::string m_termsOfServiceURL;
    float m_appearDelay = 0.0f;
    platform::CanvasGroup* m_content = nullptr;
    int m_sceneIndexToShow = 0;

private:
    void Appear();
    void OpenThroughGate(const std::string& url, platform::Image* image);
    // A chainer over the popup playing the chain; false (no chainer left) when there is none.
    bool PlayOnPopup(const char* chain, quorvane::tween::OnCompleteCallback onComplete);
    void DropTweener();

    quorvane::pretend::PtdSystem* m_system = nullptr;
    quorvane::core::GamePersisters* m_gamePersisters = nullptr;
    PrivacyPolicyPersister* m_persister = nullptr;
    std::optional<quorvane::core::Timer> m_appearTimer;
    std::unique_ptr<quorvane::tween::CTweenChainer> m_tweener;
    bool m_lockButton = false;

    quorvane::core::QrvEngine* m_engine = nullptr;
};

}  // namespace privacypolicy
