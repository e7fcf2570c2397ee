/*
 * Counts whole seconds from a button press to the controller's StartGame. The optional timer
 * doubles as the counting state: StartCount fills it, and Show or the last second clears it.
 */
#include "src/minigame/PtdMinigameStartPanel.h"

#include "platform/core/SceneObject.h"
#include "src/minigame/PtdMinigameController.h"

namespace tumblewick::minigame {

namespace {
constexpr float kStepSeconds = 1.0f;
constexpr const char* kTickSfx = "tick";
}  // namespace

void PtdMinigameStartPanel::InitMinigameStartPanel(PtdMinigameController& controller) {
    _controller = &controller;
    _onStartSecond.reset();
    Show();
}

void PtdMinigameStartPanel::ShowCountdown() {
    ShowNumber(countDownText, _onStartCountdown);
}

void PtdMinigameStartPanel::StartCount() {
    // No count starts without an owner, which is why the update can use _controller unchecked.
    if (_onStartSecond || !_controller) return;
    _onStartCountdown = _onStartCountdownTime;
    ShowCountdown();
    _onStartSecond.emplace(kStepSeconds);
    if (tapStart) tapStart->SetActive(false);
    if (countDown) countDown->SetActive(true);
    _controller->PlaySound(kTickSfx);
}

void PtdMinigameStartPanel::UpdateMinigameStartPanel(float dt) {
    if (!_onStartSecond || _onStartSecond->UpdateTimer(dt)) return;
    --_onStartCountdown;
    ShowCountdown();
    // From 3, ticks sound at 3, 2 and 1; reaching 0 is silent and starts play.
    if (_onStartCountdown > 0) {
        _controller->PlaySound(kTickSfx);
        _onStartSecond.emplace(kStepSeconds);
        return;
    }
    // Cleared before StartGame, so the panel no longer counts when the controller's code runs.
    _onStartSecond.reset();
    Hide();
    _controller->StartGame();
}

void PtdMinigameStartPanel::Show() {
    Object()->SetActive(true);
    if (tapStart) tapStart->SetActive(true);
    if (countDown) countDown->SetActive(false);
    _onStartSecond.reset();
}

void PtdMinigameStartPanel::Hide() {
    Object()->SetActive(false);
}

POSY_REGISTER_TYPE(PtdMinigameStartPanel)

}  // namespace tumblewick::minigame
