#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"
#include "src/core/ISystem.h"
#include "src/gate/GateQuestion.h"
#include "src/tween/CTweenChainer.h"

namespace quorvane::audio {
class SfxManager;
}
namespace quorvane::core {
class QrvEngine;
}
namespace quorvane::locale {
class LocalizationManager;
}

namespace tumblewick::posyvale {

// The grown-ups' gate: every address that leaves the game, and every other grown-up-only
// action, waits behind a sum written in words and answered on a keypad. Its overlay has a
// canvas of its own above every other and a shade that takes every touch meant for what lies
// below. Nothing skips it: no setting, key or option. A wrong answer shakes the panel, says
// "wrong" and closes; the next request draws a new sum.
class ParentalGate : public platform::Component, public quorvane::core::ISystem {
public:
    // The overlay starts closed.
    void InitSystem() override;
    void StartSystem(quorvane::core::QrvEngine& engine) override;
    void UpdateSystem(float dt) override;
    // A request belongs to the scene that made it: leaving the scene cancels it.
    void OnChangeScene(int) override;

    // Opens the address through the platform once a grown-up answers. An empty or not openable
    // address is refused and logged with nothing shown. False when refused or already asking.
    bool OpenLink(const std::string& url);
    // Runs onPassed once the sum is answered right; never when it is answered wrong or cancelled.
    // False (nothing shown) while another request is being asked.
    bool Ask(std::function<void()> onPassed);
    bool IsAsking() const { return m_asking; }

    // Bound to each key of the keypad with the key itself: the key's place in m_keys is its digit.
    void PressKey(platform::SceneObject* key);
    // Bound to the close button: nothing runs.
    void Cancel();

    // What a scripted run needs to answer with real taps: the answer asked now (none when the
    // gate is closed) and the key of a digit. The keys still have to be pressed.
    std::optional<int> CurrentAnswer() const;
    platform::SceneObject* KeyFor(int digit) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_overlay", &T::m_overlay)
            .Field("m_panel", &T::m_panel)
            .Field("m_question", &T::m_question)
            .Field("m_answerBoxes", &T::m_answerBoxes)
            .Field("m_keys", &T::m_keys)
            .Field("m_wrongSign", &T::m_wrongSign)
            .Method("PressKey", &T::PressKey)
            .Method("Cancel", &T::Cancel)
            .Check(&CheckParts);
    }

    platform::SceneObject* m_overlay = nullptr;    // shade and panel, active while asking
    platform::SceneObject* m_panel = nullptr;      // plays "tw_show" and, after a wrong answer, "tw_shake"
    platform::Text* m_question = nullptr;          // the sum in words
    std::vector<platform::Text*> m_answerBoxes;    // tens, units
    std::vector<platform::SceneObject*> m_keys;    // the keys of 0 to 9, in that order
    platform::SceneObject* m_wrongSign = nullptr;  // shown after a wrong answer

    static constexpr size_t kDigits = 10;
    static constexpr size_t kAnswerLength = 2;

private:
    static void CheckParts(const ParentalGate& gate, platform::DataCheck& check);
    void Show();
    void Close();
    void Passed();
    void Failed();
    void PlaySound(const char* name);

    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    // The question's words in the current language; English without one.
    quorvane::locale::LocalizationManager* m_locale = nullptr;
    quorvane::tween::CTweenChainer m_tweener;
    platform::Random m_random;
    GateQuestion m_questionAsked;
    std::string m_entered;
    std::function<void()> m_onPassed;
    bool m_asking = false;
    bool m_failing = false;  // a wrong answer is being shown; keys do nothing
};

// How game code opens an address: through the engine's gate. With no gate nothing opens.
bool OpenLinkThroughGate(const quorvane::core::QrvEngine* engine, const std::string& url);

}  // namespace tumblewick::posyvale
