/*
 * Runs the diving round by passing the base controller's events on to the diver, the scrolling
 * layers, the rock pairs and the fish. Setup hands each of them this controller, and through it
 * contacts and collected fish come back as sounds, score and the end of the game. The layers move
 * per frame and the diver per physics step, both only in unpaused play. ResetGame reloads the
 * scene instead of calling the base.
 */
#include "src/minigame/diving/DivingController.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "src/minigame/diving/DivingBGController.h"
#include "src/minigame/diving/DivingChar.h"
#include "src/minigame/diving/DivingFish.h"
#include "src/minigame/diving/DivingRockGroup.h"

namespace tumblewick::posyvale {

namespace {
constexpr const char* kFloorName = "BottomLimit";

bool HasFloor(const std::vector<platform::SceneObject*>& roots) {
    bool found = false;
    for (platform::SceneObject* root : roots) {
        root->Visit([&](platform::SceneObject& o) {
            // The name alone is not enough: without a BoxCollider on the same object the diver
            // would have nothing to rest on.
            if (o.Name() == kFloorName && o.GetComponent<platform::BoxCollider>()) found = true;
            return !found;
        });
    }
    return found;
}
}  // namespace

void DivingController::CheckScene(const DivingController& c, platform::DataCheck& check) {
    if (!c.m_screenSize) check.Error("m_screenSize", "needs the full-screen rectangle");
    if (!c.m_bgController) check.Error("m_bgController", "needs the scrolling layers");
    if (!c.character) check.Error("character", "needs the diver");
    // The rock pairs subtract this share from their height, so 120 would leave them -20 % of it to
    // fill.
    if (c.gameplayPathSizeFromScreen < 0 || c.gameplayPathSizeFromScreen > 100)
        check.Error("gameplayPathSizeFromScreen", "must be a share from 0 to 100");
    // InitSceneController calls into each rock and fish without a null test, so an empty entry has
    // to be reported here.
    if (std::find(c.m_rocks.begin(), c.m_rocks.end(), nullptr) != c.m_rocks.end())
        check.Error("m_rocks", "lists a missing rock pair");
    if (std::find(c.m_fishes.begin(), c.m_fishes.end(), nullptr) != c.m_fishes.end())
        check.Error("m_fishes", "lists a missing fish");
    // Either ending will do. A duration that is switched on but set to 0 does not count as a time
    // limit.
    const bool timed = c.havePlayDuration && c.gameDuration > 0;
    const bool lastFish = std::any_of(c.m_fishes.begin(), c.m_fishes.end(),
                                      [](const DivingFish* f) { return f && f->isLastFish; });
    if (!timed && !lastFish)
        check.Error("m_fishes", "marks no last fish and the game has no time limit, so it could never end");
    // With no roots to search, the floor is not reported as missing.
    const std::vector<platform::SceneObject*> roots = check.FileRoots();
    if (!roots.empty() && !HasFloor(roots))
        check.Error("character", "the scene has no collider named \"BottomLimit\" for the diver to rest on");
    CheckEffectId(check, "onGainScoreFx", c.onGainScoreFx);
}

void DivingController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    PtdMinigameController::InitSceneController(sceneStarter);
    // The scene's canvases are laid out after its first frame; the layers need the screen's size now.
    if (platform::World* world = GetWorld()) platform::LayoutRootCanvases(*world);
    // The layers take width over height, about 1.78 for 1920 by 1080; a screen without height
    // gives 0 instead of a division by zero.
    const platform::Vec2 screen = m_screenSize->Size();
    m_bgController->InitBGController(*this, screen.y > 0.0f ? screen.x / screen.y : 0.0f, *m_screenSize);
    character->InitDivingChar(*this);
    for (DivingRockGroup* rock : m_rocks) rock->InitDivingRockGroup(*this);
    for (DivingFish* fish : m_fishes) fish->InitDivingFish(*this);
}

void DivingController::UpdateSceneController(float dt) {
    PtdMinigameController::UpdateSceneController(dt);
    if (IsPlaying() && !IsPaused()) m_bgController->UpdateBG(dt);
}

void DivingController::StartGame() {
    PtdMinigameController::StartGame();
    character->StartGame();
}

void DivingController::ResetGame() {
    PlayTapButtonSfx();
    if (platform::World* world = GetWorld()) world->LoadScene(world->ActiveSceneName());
}

void DivingController::TogglePauseGame() {
    PtdMinigameController::TogglePauseGame();
    // The pause state is read after the base has toggled it; read earlier, it would thaw the diver
    // on a pause and freeze it on resuming.
    character->OnPauseCharacter(IsPaused());
}

void DivingController::EndGame() {
    PtdMinigameController::EndGame();
    // With play over, OnFixedStep leaves the diver alone, so nothing there puts its gravity back.
    character->OnPauseCharacter(true);
}

void DivingController::OnFixedStep(float step) {
    // A step taken during a pause would set the gravity again and let the frozen diver sink.
    if (IsPlaying() && !IsPaused() && character) character->OnFixedUpdate(step);
}

void DivingController::OnCollideFish(platform::Vec3 fishWorldPos, int score) {
    PlaySound(onGainScoreSfx);
    PlayEffect(onGainScoreFx, fishWorldPos);
    AddScore(score);
}

POSY_REGISTER_TYPE(DivingController)

}  // namespace tumblewick::posyvale
