#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISystem.h"
#include "src/tween/CTweenChainer.h"

namespace quorvane::audio {
class SfxManager;
}
namespace quorvane::core {
class GamePersisters;
class QrvEngine;
}  // namespace quorvane::core
namespace quorvane::pretend {
class PtdSystem;
}
namespace privacypolicy {
class PrivacyPolicyManager;
}

namespace rategamesystem {

class RatePersister;

// Counts plays and, once enough were counted, shows the rate-this-game popup on its own
// canvas above the scene. "ok" and "no" stop it for good; "ok" then asks for the store page
// through the grown-ups' gate. The stop flag is saved before the link is asked for, so a
// child who taps "ok" and fails the gate is not asked again. The close button only hides it.
// While the consent popup shows, the rate popup waits: one popup at a time.
class RateGameManager : public platform::Component, public quorvane::core::ISystem {
public:
    void InitSystem() override;
    void StartSystem(quorvane::core::QrvEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    bool IsExceedCounter() const;
    bool IsStopShowRate() const;
    // Written at the next save of all persisters.
    void AddCount();
    // Shows the popup unless stopped or, with checkCounter, not yet due. Showing starts the
    // count again and saves all persisters at once.
    void Show(bool checkCounter);
    void Hide();
    bool IsShowing() const;
    // Bound to the popup's buttons with "ok", "no" or "close". The answer takes effect when
    // the button's "onpress" chain ends, or at once when the button has none.
    void OnButtonPress(const std::string& buttonName);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_viewObj", &T::m_viewObj)
            .Field("m_buttonClose", &T::m_buttonClose)
            .Field("m_buttonYes", &T::m_buttonYes)
            .Field("m_buttonNo", &T::m_buttonNo)
            .Field("m_showCounter", &T::m_showCounter)
            .Field("m_checkCounterOnChangeScene", &T::m_checkCounterOnChangeScene)
            .Field("m_rateGameUrlIOS", &T::m_rateGameUrlIOS)
            .Field("m_rateGameUrlAndroid", &T::m_rateGameUrlAndroid)
            .Field("m_rateGameUrlAmazon", &T::m_rateGameUrlAmazon)
            .Method("OnButtonPress", &T::OnButtonPress)
            .Check([](const RateGameManager& manager, platform::DataCheck& check) {
                if (!manager.m_viewObj) check.Error("m_viewObj", "the rate prompt needs its popup");
            });
    }

    platform::SceneObject* m_viewObj = nullptr;
    platform::SceneObject* m_buttonClose = nullptr;
    platform::SceneObject* m_buttonYes = nullptr;
    platform::SceneObject* m_buttonNo = nullptr;
    int m_showCounter = 0;
    // Whether the product system counts scene changes and shows the popup itself.
    bool m_checkCounterOnChangeScene = false;
    std::string m_rateGameUrlIOS;
    std::string m_rateGameUrlAndroid;
    std::string m_rateGameUrlAmazon;

    // The store address the "ok" answer asks for.
    const std::string& Url() const { return m_url; }

private:
    void Answer(const std::string& buttonName);
    void SaveAll();

    quorvane::tween::CTweenChainer m_buttonPressTweener;
    quorvane::tween::CTweenChainer m_visibilityTweener;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    quorvane::core::GamePersisters* m_gamePersisters = nullptr;
    RatePersister* m_persister = nullptr;
    quorvane::pretend::PtdSystem* m_system = nullptr;
    std::string m_url;

    quorvane::core::QrvEngine* m_engine = nullptr;
    privacypolicy::PrivacyPolicyManager* m_consent = nullptr;
    bool m_answering = false;  // a press chain is playing: further presses wait for it
};

// The engine's rate prompt, as components reach it; none without an engine or the system.
RateGameManager* FindRateGameManager(const quorvane::core::QrvEngine* engine);

}  // namespace rategamesystem
