#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/services/Random.h"
#include "platform/ui/Camera.h"
#include "src/minigame/PtdMinigameController.h"

namespace tumblewick::wackamole {

class WackaMoleHoleController;

// Whack-a-mole: characters pop up out of holes and sink back; a tap scores the character's
// points. Each group of holes summons on its own timer, faster as the game's time runs out, and
// after a set share of the game a summon may bring up two characters at once.
class WackaMoleController : public minigame::PtdMinigameController {
public:
    // The frame's, then the shared random generator and every group, hole and character.
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    // The frame's, then the groups, only while playing and not paused.
    void UpdateSceneController(float dt) override;
    // Every character back down at once, then the frame's.
    void ResetGame() override;
    void EndGame() override;

    // The share of the game's time gone by, 0 to 100; 0 in a game without a length.
    float ElapsedTimePlayPercentage() const;
    // Seconds from one summon to the next: from defaultSummonInterval falling with the time gone
    // by, never below fastestSummonInterval.
    float Interval() const;
    // 2 once the time gone by is past multipleSummonAtPercentTime, else 1.
    int SummonLimit() const;
    platform::Random& Randomizer() { return m_randomizer; }

    // The tap's score, then its effect and sound.
    void OnTapMole(platform::Vec3 worldPos, int score, const std::string& tapFx, const std::string& tapSfx);
    void PlayTapAV(platform::Vec3 pos, const std::string& tapFx, const std::string& tapSfx);
    void ResetHole();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdMinigameController::Describe(t);
        t.Field("renderCamera", &T::renderCamera)
            .Field("holeController", &T::holeController)
            .Field("showSpeedSecond", &T::showSpeedSecond)
            .Field("showDelaySecond", &T::showDelaySecond)
            .Field("defaultSummonInterval", &T::defaultSummonInterval)
            .Field("fastestSummonInterval", &T::fastestSummonInterval)
            .Field("multipleSummonAtPercentTime", &T::multipleSummonAtPercentTime)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.renderCamera)
                    check.Error("renderCamera", "taps need a camera to find where they land");
                if (c.holeController.empty()) check.Error("holeController", "lists no group of holes");
            });
    }

    platform::Camera* renderCamera = nullptr;
    std::vector<WackaMoleHoleController*> holeController;
    float showSpeedSecond = 1.0f;  // the rise, and the fall
    float showDelaySecond = 0.5f;  // up between them
    float defaultSummonInterval = 3.0f;
    float fastestSummonInterval = 1.5f;
    int multipleSummonAtPercentTime = 30;

private:
    platform::Random m_randomizer;
};

}  // namespace tumblewick::wackamole
