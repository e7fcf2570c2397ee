#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "src/audio/SfxManager.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/PtdObject.h"
#include "support/ScratchFolder.h"
#include "support/TestWorld.h"
#include "tests/audio/AudioRig.h"
#include "tests/core/TempDataFolder.h"
#include "tests/platform/audio/AudioFixture.h"

namespace quorvane::pretend::test {

// A program of the game's system templates (persisters, product system, audio) and one
// pretend-play scene written by the test, on a silent device with the clips of
// audio::test::ClipFolder ("tap", "chime", ...), stepped by hand. The scene's controller is
// "Controller" and its main screen "Canvas/Main"; a scene "Away" waits to be travelled to. Frames
// are the world's own step with the device's clock, without pointer input.
class AudioVisualWorld : public platform::test::TestWorld {
public:
    // `objects` is the JSON array of the objects below the main screen.
    explicit AudioVisualWorld(const std::string& objects);
    ~AudioVisualWorld() override;

    platform::World& World() { return *world_; }
    void Start();
    // Ends the program and starts it again with the same data folder.
    void Restart();
    void Frame(float dt = kFrameTime) { Step(dt); }

    PtdGameController& Controller();
    PtdObject& Object(std::string_view id);
    audio::SfxManager& Sfx();
    // A sound slot holds the clip: it was started and has not ended.
    bool SoundStarted(std::string_view name);
    // Delivers an event sent by the object, as one of its components would send it.
    void Send(std::string_view senderObject, const std::string& eventId);

private:
    platform::test::ScratchFolder content_;
    audio::test::ClipFolder clips_;
    audio::test::ScopedSetting soundsDir_;
    std::unique_ptr<platform::AudioDevice> device_;
    platform::audio_test::ScopedAudio current_;
    std::unique_ptr<platform::ContentCatalog> catalog_;
};

// A test over such a world with a data folder of its own and the log captured.
class AudioVisualScene : public ::testing::Test {
protected:
    core::test::TempDataFolder folder_;
    platform::ScopedLogCapture log_;
};

}  // namespace quorvane::pretend::test
