#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/core/Timer.h"

namespace tumblewick::minigame {

class PtdMinigameController;

// The panel a game starts from: a tap-to-start prompt, then a countdown of whole seconds with a
// tick each, after which the panel hides and play begins.
class PtdMinigameStartPanel : public platform::Component {
public:
    // Keeps the owner and shows the panel with its prompt.
    void InitMinigameStartPanel(PtdMinigameController& controller);
    // Advances the countdown; the owner runs it every frame, paused or not.
    void UpdateMinigameStartPanel(float dt);
    // The panel with its prompt, no countdown running.
    void Show();
    void Hide();
    // Starts the countdown (the prompt's button); a press while it runs changes nothing.
    void StartCount();

    bool IsCounting() const { return _onStartSecond.has_value(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("tapStart", &T::tapStart)
            .Field("countDown", &T::countDown)
            .Field("countDownText", &T::countDownText)
            .Field("_onStartCountdownTime", &T::_onStartCountdownTime)
            .Method("StartCount", &T::StartCount)
            .Check([](const T& panel, platform::DataCheck& check) {
                if (panel._onStartCountdownTime < 1)
                    check.Error("_onStartCountdownTime", "a countdown lasts at least one second");
            });
    }

    platform::SceneObject* tapStart = nullptr;
    platform::SceneObject* countDown = nullptr;
    platform::Text* countDownText = nullptr;
    int _onStartCountdownTime = 3;  // seconds

private:
    void ShowCountdown();

    PtdMinigameController* _controller = nullptr;
    int _onStartCountdown = 0;
    // The current one-second step; none when no countdown runs.
    std::optional<quorvane::core::Timer> _onStartSecond;
};

}  // namespace tumblewick::minigame
