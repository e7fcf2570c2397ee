#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "src/audio/SfxManager.h"
#include "src/pretend/PtdGameController.h"
#include "support/TestWorld.h"
#include "tests/audio/AudioRig.h"
#include "tests/core/TempDataFolder.h"
#include "tests/platform/audio/AudioFixture.h"
#include "tests/pretend/PretendFixtures.h"

namespace quorvane::pretend::test {

using platform::Vec2;

// A game controller that notes in the journal when a drag tells it of a begin ("begin Apple")
// or a drop ("process Apple"), then does what the real one does.
class DragSpyController : public PtdGameController {
public:
    void BeginComponentInteraction(PtdObject& obj) override;
    void ProcessComponentInteraction(PtdObject& obj) override;
};

// One pretend-play scene on an 800 x 600 overlay canvas (canvas units are screen pixels, and
// the canvas centre (0, 0) is the screen point (400, 300)), entered from a start scene whose
// engine has the persisters and the audio system with the clips "tap" and "chime" on a
// silent device. The scene's objects go under its main root "Canvas/Main"; a "Listener"
// beside them notes every event it hears as "heard <event id>". Frames, fingers and drags are the
// test world's: pointer input, the sound device's clock, update, end of frame.
class DragStage : public ::testing::Test, public platform::test::TestWorld {
protected:
    // What a stage may add to the program: more engine systems (templates of the game's content,
    // or of its own templates, after the audio system), templates of its own, more scenes in the build list,
    // scene controllers beside the game controller, another screen size, shared particle emitters, and
    // more persisters.
    struct StageContent {
        std::vector<std::string> systems;
        std::vector<std::pair<std::string, std::string>> templates;  // name, JSON text
        std::vector<std::pair<std::string, std::string>> scenes;     // name, JSON text
        std::string controllers;  // JSON objects (comma-separated) beside "Controller", started after it
        Vec2 screen{800, 600};
        std::vector<std::string> gameParticles;  // the game controller's shared emitters, by path
        std::vector<std::string> persisters;     // persister types beside the fixture's PtdPersister
    };

    ~DragStage() override { Leave(); }

    // `objects`: the JSON array of the main root's children. Entering again starts afresh.
    void Enter(const std::string& objects);
    void Enter(const std::string& objects, const StageContent& stage);
    // Ends the program, before the sound device and settings it uses.
    void Leave();

    // The first scene object with this name.
    platform::SceneObject& Find(std::string_view name);
    PtdObject& Object(std::string_view id);
    // Anchored position, in its parent.
    Vec2 Pos(std::string_view name);
    std::string ParentName(std::string_view name);
    audio::SfxManager& Sfx();
    std::vector<std::string>& Log() { return Journal(); }

    core::test::TempDataFolder data_;
    platform::ScopedLogCapture log_;
    platform::test::ScratchFolder content_;
    audio::test::ClipFolder clips_;
    std::unique_ptr<platform::AudioDevice> device_;
    std::unique_ptr<platform::audio_test::ScopedAudio> current_;
    std::unique_ptr<audio::test::ScopedSetting> soundsDir_;
    std::unique_ptr<platform::ContentCatalog> catalog_;
};

}  // namespace quorvane::pretend::test
