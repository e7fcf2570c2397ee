#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/tween/CTweenChainer.h"

namespace tumblewick::minigame {

class PtdMinigameController;

// The panel that closes a game: the score and the best, popped in by its show tweens.
class PtdMinigameEndPanel : public platform::Component {
public:
    // Gathers the tweens of the panel and everything below it.
    void InitMinigameEndPanel(PtdMinigameController& controller);
    void UpdateMinigameEndPanel(float dt);
    void SetScores(int score, int highScore);
    // Shows the panel and plays onShowTween.
    void Show();
    void Hide();

    bool HasTweener() const { return _tweener.has_value(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("scoreText", &T::scoreText)
            .Field("highScoreText", &T::highScoreText)
            .Field("onShowTween", &T::onShowTween)
            .Field("onShowSfx", &T::onShowSfx);
    }

    platform::Text* scoreText = nullptr;
    platform::Text* highScoreText = nullptr;
    std::string onShowTween = "tw_show";
    std::string onShowSfx = "minigame_end";

private:
    std::optional<quorvane::tween::CTweenChainer> _tweener;
};

}  // namespace tumblewick::minigame
