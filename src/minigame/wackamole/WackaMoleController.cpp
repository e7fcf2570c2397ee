/*
 * Drives the whack-a-mole round: it forwards setup, frames and resets to the groups of holes,
 * skipping null entries, and works out how often and how many characters may be summoned. That
 * pace is computed on demand from the base's countdown and not stored, so it needs no reset of its
 * own. Hits come back through OnTapMole as score, effect and sound.
 */
#include "src/minigame/wackamole/WackaMoleController.h"

#include <algorithm>

#include "src/minigame/wackamole/WackaMoleHoleController.h"
#include "src/util/RandomPick.h"

namespace tumblewick::wackamole {

void WackaMoleController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    PtdMinigameController::InitSceneController(sceneStarter);
    // The generator is in place before the groups are set up, and the holes draw from this one
    // through Randomizer.
    m_randomizer = quorvane::util::GetRandom();
    for (WackaMoleHoleController* group : holeController) {
        if (group) group->InitWackaMoleHoleController(*this);
    }
}

void WackaMoleController::UpdateSceneController(float dt) {
    PtdMinigameController::UpdateSceneController(dt);
    if (!IsPlaying() || IsPaused()) return;
    for (WackaMoleHoleController* group : holeController) {
        if (group) group->UpdateWackaMoleHoleController(dt);
    }
}

void WackaMoleController::ResetGame() {
    ResetHole();
    PtdMinigameController::ResetGame();
}

void WackaMoleController::EndGame() {
    ResetHole();
    PtdMinigameController::EndGame();
}

// A game without a length has no share gone by, so it never speeds up (nor divides by zero).
float WackaMoleController::ElapsedTimePlayPercentage() const {
    if (gameDuration <= 0) return 0.0f;
    // Multiplied first, so that 18 s of 60 is 30 % exactly.
    return static_cast<float>(gameDuration - _gameDurationCountdown) * 100.0f /
           static_cast<float>(gameDuration);
}

float WackaMoleController::Interval() const {
    // With the defaults, 3 s has fallen to 2.1 s at 30 % of the game and reaches the lower limit
    // of 1.5 s at 50 %, where it stays.
    const float interval =
        defaultSummonInterval - defaultSummonInterval * ElapsedTimePlayPercentage() / 100.0f;
    return interval <= fastestSummonInterval ? fastestSummonInterval : interval;
}

int WackaMoleController::SummonLimit() const {
    // The share must be past the mark, not on it: with the default 30, 18 s of 60 still gives 1
    // and 19 s gives 2.
    return ElapsedTimePlayPercentage() > static_cast<float>(multipleSummonAtPercentTime) ? 2 : 1;
}

void WackaMoleController::OnTapMole(platform::Vec3 worldPos, int score, const std::string& tapFx,
                                    const std::string& tapSfx) {
    AddScore(score);
    PlayTapAV(worldPos, tapFx, tapSfx);
}

void WackaMoleController::PlayTapAV(platform::Vec3 pos, const std::string& tapFx, const std::string& tapSfx) {
    PlayEffect(tapFx, pos);
    PlaySound(tapSfx);
}

void WackaMoleController::ResetHole() {
    for (WackaMoleHoleController* group : holeController) {
        if (group) group->ResetHoleController();
    }
}

POSY_REGISTER_TYPE(WackaMoleController)

}  // namespace tumblewick::wackamole
