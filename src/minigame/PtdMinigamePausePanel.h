#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::minigame {

class PtdMinigameController;

// The panel shown while a game is paused; the pause and resume buttons bind its TogglePause.
class PtdMinigamePausePanel : public platform::Component {
public:
    void InitMinigamePausePanel(PtdMinigameController& controller) { _controller = &controller; }
    // The owner's TogglePauseGame.
    void TogglePause();
    void ToggleShow(bool statement);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Method("TogglePause", &T::TogglePause);
    }

private:
    PtdMinigameController* _controller = nullptr;
};

}  // namespace tumblewick::minigame
