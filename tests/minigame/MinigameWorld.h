#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimationLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/Json.h"
#include "platform/services/Log.h"
#include "src/audio/SfxManager.h"
#include "src/minigame/PtdMinigamePersister.h"
#include "support/ScopedSetting.h"
#include "support/ScratchFolder.h"
#include "support/TestWorld.h"
#include "tests/core/TempDataFolder.h"
#include "tests/platform/anim/AnimFixture.h"
#include "tests/platform/audio/AudioFixture.h"

namespace tumblewick::minigame::test {

using platform::Vec2;

// The program over a copy of tests/minigame/fixtures/content: a start scene whose engine has the
// persisters (minigame ids "wackamole", "catching", "frame", "diving" and "dance"), the product
// system and audio, then the game scenes "Frame" (the frame alone, 10 s), "WhackAMole", "Catching",
// "Diving" and "Dance" (60 s each, on camera canvases of a camera of size 5; "Diving" with the
// scene's physics). The screen is 1280 x 720, so a canvas unit is a screen pixel and 72 of them make a
// world unit. Frames, taps and drags are the test world's; a paused program takes input but does
// not update. The clips "tick", "pop", "minigame_end", "cling", "mole_hit", "mole_ouch", "score_pop",
// "wrong", "dive_splash" and the dance game's "dance_up", "dance_left", "dance_down", "dance_right",
// "dance_miss" and "life_show" (a tenth of a second each), "loop" and "dance" (a second) exist. The
// data folder is the test's.
class MinigameWorld : public platform::test::TestWorld {
public:
    static constexpr float FrameSeconds = kFrameTime;

    MinigameWorld();
    ~MinigameWorld() override;

    // Before Start: changes the JSON of an object of a scene ("Canvas/Main/RowB"), or of one of its
    // components ("Controller", "WackaMoleController").
    void EditObject(std::string_view scene, std::string_view objectPath,
                    const std::function<void(platform::Json&)>& edit);
    void EditComponent(std::string_view scene, std::string_view objectPath, std::string_view type,
                       const std::function<void(platform::Json&)>& edit);
    // Every error reading the scene gives.
    std::vector<std::string> SceneErrors(std::string_view scene);

    // Starts the program and enters the scene; again, it starts afresh over the same data.
    void Start(std::string_view scene);
    // Down on the object's centre for a frame, then up.
    void Tap(std::string_view path);
    using TestWorld::Tap;
    // A finger, in screen pixels: down, moved and lifted, each taking effect in the next frame.
    void Down(Vec2 screen);
    void Move(Vec2 screen);
    void Up(Vec2 screen);
    // The program goes to the background and comes back.
    void SetPaused(bool paused);

    platform::World& World() { return *world_; }
    const std::string& Scene() const { return world_->ActiveSceneName(); }
    platform::SceneObject& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        T* found = Find(path).GetComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool Shown(std::string_view path) { return Find(path).ActiveInHierarchy(); }
    std::string TextOf(std::string_view path);
    PtdMinigamePersister& Persister();

    // Where the effects of that id from the particle pool "Canvas/Effects" play now, in world units.
    std::vector<Vec2> EffectsPlaying(std::string_view id);
    // How often a clip has started since the program started.
    int SoundStarts(std::string_view clip) const;
    std::filesystem::path DataPath(std::string_view name) const { return data_ / std::string(name); }
    std::string DataFile(std::string_view name) const;

protected:
    // Also counts the sounds started in the frame.
    void RunFrame() override;

private:
    void CountSoundStarts();

    quorvane::core::test::TempDataFolder data_;
    platform::test::ScratchFolder content_;
    platform::test::ScratchFolder sounds_;
    platform::test::ScopedSetting soundsDir_;
    std::unique_ptr<platform::AudioDevice> device_;
    platform::audio_test::ScopedAudio current_;
    platform::AnimationLibrary animations_;
    platform::anim_test::ScopedAnimations currentAnimations_;
    std::unique_ptr<platform::ContentCatalog> catalog_;
    quorvane::audio::SfxManager* sfx_ = nullptr;
    std::vector<std::string> slotClips_;  // what each sound slot held after the last frame
    std::map<std::string, int, std::less<>> starts_;
};

// A test over such a program with the log captured.
class MinigameScene : public ::testing::Test {
protected:
    platform::ScopedLogCapture log_;
    MinigameWorld world_;
};

}  // namespace tumblewick::minigame::test
