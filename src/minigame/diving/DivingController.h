#pragma once

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/physics/PhysicsEvents.h"
#include "src/minigame/PtdMinigameController.h"

namespace tumblewick::posyvale {

class DivingBGController;
class DivingChar;
class DivingFish;
class DivingRockGroup;

// The diving game: a diver sinks under the scene's physics and swims up while a finger is held
// down. Pairs of rocks and the level's fish scroll in from the right; a fish swum into scores, a
// rock ends the game, and so does the fish marked last.
class DivingController : public minigame::PtdMinigameController, public platform::IFixedStepHandler {
public:
    // The frame's, then the scrolling layers, the diver, the rock pairs and the fish.
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    // The frame's, then the scrolling, only while playing and not paused.
    void UpdateSceneController(float dt) override;
    // The frame's; the diver gets its gravity.
    void StartGame() override;
    // The scene starts over: the best was kept when the game ended.
    void ResetGame() override;
    // The frame's, then the diver freezes or thaws with the pause.
    void TogglePauseGame() override;
    // The frame's, then the diver freezes.
    void EndGame() override;
    // The diver swims at the physics rate, only while playing and not paused.
    void OnFixedStep(float step) override;

    // A fish collected at that world point for that score.
    void OnCollideFish(platform::Vec3 fishWorldPos, int score);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdMinigameController::Describe(t);
        t.Field("m_screenSize", &T::m_screenSize)
            .Field("m_bgController", &T::m_bgController)
            .Field("character", &T::character)
            .Field("gameplayPathSizeFromScreen", &T::gameplayPathSizeFromScreen)
            .Field("onGainScoreSfx", &T::onGainScoreSfx)
            .Field("onGainScoreFx", &T::onGainScoreFx)
            .Field("m_rocks", &T::m_rocks)
            .Field("m_fishes", &T::m_fishes)
            .Check([](const T& c, platform::DataCheck& check) { CheckScene(c, check); });
    }

    platform::RectTransform* m_screenSize = nullptr;
    DivingBGController* m_bgController = nullptr;
    DivingChar* character = nullptr;
    int gameplayPathSizeFromScreen = 50;  // percent of a rock pair's height left free
    std::string onGainScoreSfx = "cling";
    std::string onGainScoreFx;
    std::vector<DivingRockGroup*> m_rocks;
    std::vector<DivingFish*> m_fishes;

private:
    static void CheckScene(const DivingController& c, platform::DataCheck& check);
};

}  // namespace tumblewick::posyvale
