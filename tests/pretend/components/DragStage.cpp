/*
 * Builds a small program on disk for a drag test and runs it. Enter writes scenes and templates as
 * JSON into a scratch content folder, links in templates from the source tree, opens the world on
 * that folder with a silent audio device and loads Boot and then Play. The controller and the
 * listener in Play write to the shared journal, which tests read. Leave takes the running parts
 * down in reverse, and Enter begins with it, so a test can enter more than once.
 */
#include "tests/pretend/components/DragStage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/Templates.h"
#include "src/audio/AudioSystem.h"
#include "src/core/QrvEngine.h"
#include "tests/pretend/SceneLookups.h"

namespace quorvane::pretend::test {

namespace {

// The given systems are appended after the two fixed ones, which keeps the audio system ahead of
// them in the list.
std::string BootScene(const std::vector<std::string>& systems) {
    std::string list = R"("systems/GamePersisters", "systems/AudioSystem")";
    for (const std::string& system : systems) list += ", \"" + system + "\"";
    return R"({"objects": [{"name": "Engine", "components": [{"type": "QrvEngine", "m_systemTemplates": [)" +
           list + "]}]}]}";
}

// The fixture's persisters with more beside them.
std::string PersistersTemplate(const std::vector<std::string>& persisters) {
    std::string children = R"({"name": "PtdPersister", "components": [{"type": "PtdPersister"}]})";
    for (const std::string& type : persisters) {
        children += R"(, {"name": ")" + type + R"(", "components": [{"type": ")" + type + R"("}]})";
    }
    return R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}], "children": [)" +
           children + "]}";
}

const char* const kListener = R"({"name": "Listener", "components": [{"type": "PtdObject"},
    {"type": "FixtureReactor", "m_label": "heard", "m_listenEvs": [{"m_type": 1, "m_eventId": "",
     "m_compareEvType": 1, "m_senderId": "", "m_compareSenderType": 1}]}]})";

// An empty list gives empty text, which the callers' brackets turn into a valid empty array; two
// paths a and b become "a", "b" with their quotes.
std::string Quoted(const std::vector<std::string>& paths) {
    std::string list;
    for (const std::string& path : paths) list += (list.empty() ? "\"" : ", \"") + path + "\"";
    return list;
}

// The listener goes first among the main root's children, so it is registered with the scene's objects.
// Each controller object is a root of the scene; only the roots' names become controllers.
std::string PlayScene(const std::string& objects, const std::string& controllers,
                      const std::vector<std::string>& gameParticles) {
    // Everything up to the first bracket of objects is replaced by a new bracket, the listener and
    // a comma; the array's own closing bracket still ends the list. For [{A}] this gives
    // [Listener, {A}]. At least one object must follow, as JSON allows no trailing comma.
    const std::string children = "[" + std::string(kListener) + ", " + objects.substr(objects.find('[') + 1);
    std::vector<std::string> controllerNames{"Controller"};
    // The brackets make the comma-separated objects parse as one array, and empty text as an empty
    // one. Each root needs a "name", since at() throws without it.
    for (const platform::Json& root : platform::Json::parse("[" + controllers + "]"))
        controllerNames.push_back(root.at("name").get<std::string>());
    const std::string controllerObjects = controllers.empty() ? "" : controllers + ",";
    return R"({"objects": [
    {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": [)" +
           Quoted(controllerNames) + R"(]}]},)" + controllerObjects + R"(
    {"name": "Controller", "components": [{"type": "DragSpyController", "m_mainScreen": "Canvas/Main",
     "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main", "m_gameParticles": [)" +
           Quoted(gameParticles) + R"(]}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Main", "children": )" +
           children + "}]}]}";
}

}  // namespace

// The note is written before the base call, so it stands ahead of anything that call adds to the
// journal.
void DragSpyController::BeginComponentInteraction(PtdObject& obj) {
    Journal().push_back("begin " + obj.ObjectId());
    PtdGameController::BeginComponentInteraction(obj);
}

void DragSpyController::ProcessComponentInteraction(PtdObject& obj) {
    Journal().push_back("process " + obj.ObjectId());
    PtdGameController::ProcessComponentInteraction(obj);
}

// The order matters: the templates pointer and the open world both refer to the catalog, and the
// world was given the raw device pointer, so these users go before what they use.
void DragStage::Leave() {
    platform::SetTemplates(nullptr);
    Close();
    catalog_.reset();
    soundsDir_.reset();
    current_.reset();
    device_.reset();
}

void DragStage::Enter(const std::string& objects) {
    Enter(objects, StageContent{});
}

void DragStage::Enter(const std::string& objects, const StageContent& stage) {
    Leave();
    const std::filesystem::path content = content_.Path();
    // Files from an earlier Enter have to go first, because create_symlink throws when the name
    // already exists.
    std::filesystem::remove_all(content / "scenes");
    std::filesystem::remove_all(content / "templates");
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "templates/systems");
    if (stage.persisters.empty()) {
        std::filesystem::create_symlink(POSY_TEST_DIR
                                        "/pretend/fixtures/content/templates/systems/GamePersisters.json",
                                        content / "templates/systems/GamePersisters.json");
    } else {
        platform::test::WriteText(content / "templates/systems/GamePersisters.json",
                                  PersistersTemplate(stage.persisters));
    }
    std::filesystem::create_symlink(POSY_SOURCE_DIR "/content/templates/systems/AudioSystem.json",
                                    content / "templates/systems/AudioSystem.json");
    // A system whose template the stage writes itself (a fixture system) is not the game's.
    for (const std::string& system : stage.systems) {
        const bool own = std::any_of(stage.templates.begin(), stage.templates.end(),
                                     [&](const auto& entry) { return entry.first == system; });
        // The link is left out so that the name stays free for the stage's own text, written in
        // the next loop.
        if (own) continue;
        std::filesystem::create_symlink(POSY_SOURCE_DIR "/content/templates/" + system + ".json",
                                        content / "templates" / (system + ".json"));
    }
    for (const auto& [name, text] : stage.templates) {
        std::filesystem::create_directories((content / "templates" / name).parent_path());
        platform::test::WriteText(content / "templates" / (name + ".json"), text);
    }
    // With one extra scene "Room" the list becomes "Play", "Room", "Boot". Extra scenes are only
    // made available; the loop at the end loads just Boot and Play.
    std::string buildList = R"("Play")";
    for (const auto& [name, text] : stage.scenes) {
        buildList += ", \"" + name + "\"";
        platform::test::WriteText(content / "scenes" / (name + ".json"), text);
    }
    platform::test::WriteText(content / "scenes/build.json",
                              R"({"scenes": [)" + buildList + R"(, "Boot"], "start": "Boot"})");
    platform::test::WriteText(content / "scenes/Boot.json", BootScene(stage.systems));
    platform::test::WriteText(content / "scenes/Play.json",
                              PlayScene(objects, stage.controllers, stage.gameParticles));

    device_ = platform::MakeSilentAudioDevice();
    current_ = std::make_unique<platform::audio_test::ScopedAudio>(device_.get());
    soundsDir_ = std::make_unique<audio::test::ScopedSetting>("sounds_dir", clips_.Sounds().string());
    catalog_ = std::make_unique<platform::ContentCatalog>(content);
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog_->LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    Open(*catalog_, stage.screen, device_.get());
    // Set before Boot loads, because the engine in that scene names its systems as templates.
    platform::SetTemplates(catalog_.get());
    for (const char* scene : {"Boot", "Play"}) {
        Load(scene);
        if (HasFatalFailure()) return;
    }
    // One frame runs and the journal is emptied, so what a test reads there dates from after the
    // entry.
    Frame();
    Journal().clear();
}

platform::SceneObject& DragStage::Find(std::string_view name) {
    platform::SceneObject* found = world_->Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

PtdObject& DragStage::Object(std::string_view id) {
    return ObjectById(*world_, id);
}

Vec2 DragStage::Pos(std::string_view name) {
    return Find(name).Transform().anchoredPosition;
}

std::string DragStage::ParentName(std::string_view name) {
    return Find(name).Parent()->Name();
}

// Works only after Enter has loaded Boot, which brings in the engine and its audio system.
audio::SfxManager& DragStage::Sfx() {
    auto* system = core::QrvEngine::Instance()->GetSystem<audio::AudioSystem>();
    return *system->GetManager<audio::SfxManager>();
}

POSY_REGISTER_TYPE(DragSpyController)

}  // namespace quorvane::pretend::test
