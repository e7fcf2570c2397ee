/*
 * Fills the result labels and shows the panel with its tween, as the controller directs: init
 * once, update every frame, then SetScores before Show.
 */
#include "src/minigame/PtdMinigameEndPanel.h"

#include "platform/core/SceneObject.h"
#include "src/minigame/PtdMinigameController.h"

namespace tumblewick::minigame {

void PtdMinigameEndPanel::InitMinigameEndPanel(PtdMinigameController&) {
    _tweener.emplace();
    _tweener->Add(*Object(), true);
}

void PtdMinigameEndPanel::UpdateMinigameEndPanel(float dt) {
    if (_tweener) _tweener->Update(dt);
}

void PtdMinigameEndPanel::SetScores(int score, int highScore) {
    ShowNumber(scoreText, score);
    ShowNumber(highScoreText, highScore);
}

void PtdMinigameEndPanel::Show() {
    Object()->SetActive(true);
    // Before InitMinigameEndPanel has run there is no tweener, and the panel simply appears. The
    // empty callback means nothing waits for the tween.
    if (_tweener) _tweener->PlayExistingTween({onShowTween}, [] {});
}

void PtdMinigameEndPanel::Hide() {
    Object()->SetActive(false);
}

POSY_REGISTER_TYPE(PtdMinigameEndPanel)

}  // namespace tumblewick::minigame
