/*
 * Builds a small program on disk for one test: a scratch content folder with three generated
 * scenes and a link to the source tree's templates, a catalog over it, and a silent audio device.
 * The constructor only prepares these; Start opens the world on the device, loads the engine scene
 * and then the scene with the test's objects. The lookups, sending and sound queries need that
 * open world, so they come after Start.
 */
#include "tests/pretend/components/AudioVisualWorld.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/services/Files.h"
#include "src/audio/AudioSystem.h"
#include "src/core/QrvEngine.h"
#include "tests/pretend/PretendFixtures.h"
#include "tests/pretend/SceneLookups.h"

namespace quorvane::pretend::test {

namespace {

// The engine object here names the system templates, so this scene has to be loaded before the one
// that uses them.
constexpr const char* kStart = R"({"objects": [{"name": "Engine", "components": [{"type": "QrvEngine",
    "m_systemTemplates": ["systems/GamePersisters", "systems/PtdSystem", "systems/AudioSystem"]}]}]})";

constexpr const char* kAway = R"({"objects": [{"name": "Sign"}]})";

// The text is spliced in unchanged as the children of Main, so it must be a whole JSON array with
// its brackets; "[]" gives an empty screen.
std::string PretendScene(const std::string& objects) {
    return R"({"objects": [
        {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Controller"]}]},
        {"name": "Controller", "components": [{"type": "PtdGameController", "m_mainScreen": "Canvas/Main",
          "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main", "m_gameParticles": []}]},
        {"name": "Canvas", "children": [{"name": "Main", "children": )" +
           objects + "}]}]}";
}

}  // namespace

// Members are initialized in the order of their declaration, which matters here: the clip folder
// must exist before its path is set, and the device before its pointer is handed on.
AudioVisualWorld::AudioVisualWorld(const std::string& objects)
    : soundsDir_("sounds_dir", clips_.Sounds().string()),
      device_(platform::MakeSilentAudioDevice()),
      current_(device_.get()) {
    const std::filesystem::path scenes = content_ / "scenes";
    EXPECT_TRUE(platform::CreateFolder(scenes));
    std::filesystem::create_symlink(POSY_SOURCE_DIR "/content/templates", content_ / "templates");
    platform::test::WriteText(scenes / "build.json",
                              R"({"scenes": ["Pantry", "Away", "Start"], "start": "Start"})");
    platform::test::WriteText(scenes / "Start.json", kStart);
    platform::test::WriteText(scenes / "Away.json", kAway);
    platform::test::WriteText(scenes / "Pantry.json", PretendScene(objects));
    // Made once the files are written, because the build list is read from disk just below.
    catalog_ = std::make_unique<platform::ContentCatalog>(content_.Path());
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog_->LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    Journal().clear();
}

AudioVisualWorld::~AudioVisualWorld() {
    // Members are destroyed before the base class, so the world is closed here, while the catalog
    // and device it was opened with still exist.
    Close();
}

void AudioVisualWorld::Start() {
    Open(*catalog_, device_.get());
    for (const char* scene : {"Start", "Pantry"}) {
        Load(scene);
        // Keeps Pantry from being loaded on top of a start scene that failed.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void AudioVisualWorld::Restart() {
    Close();
    Start();
}

PtdGameController& AudioVisualWorld::Controller() {
    return GameController(*world_);
}

PtdObject& AudioVisualWorld::Object(std::string_view id) {
    return ObjectById(*world_, id);
}

audio::SfxManager& AudioVisualWorld::Sfx() {
    return *core::QrvEngine::Instance()->GetSystem<audio::AudioSystem>()->GetManager<audio::SfxManager>();
}

bool AudioVisualWorld::SoundStarted(std::string_view name) {
    return audio::test::SlotPlaying(Sfx(), name) != nullptr;
}

void AudioVisualWorld::Send(std::string_view senderObject, const std::string& eventId) {
    SendAs(*world_, senderObject, BaseSenderEv(std::string(senderObject), eventId));
}

}  // namespace quorvane::pretend::test
