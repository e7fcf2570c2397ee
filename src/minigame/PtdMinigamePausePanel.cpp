/*
 * Passes a button press to the controller and takes its visibility back from it, so the pause flag
 * itself lives only in the controller.
 */
#include "src/minigame/PtdMinigamePausePanel.h"

#include "platform/core/SceneObject.h"
#include "src/minigame/PtdMinigameController.h"

namespace tumblewick::minigame {

void PtdMinigamePausePanel::TogglePause() {
    if (_controller) _controller->TogglePauseGame();
}

void PtdMinigamePausePanel::ToggleShow(bool statement) {
    Object()->SetActive(statement);
}

POSY_REGISTER_TYPE(PtdMinigamePausePanel)

}  // namespace tumblewick::minigame
