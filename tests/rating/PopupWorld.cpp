/*
 * Builds a small copy of the program in scratch folders and runs it with real scenes, system
 * templates and save files. The constructor writes the content, a test may then change it, and
 * Start reads it: "Boot" creates the engine, then the wanted scene is loaded over it. Edits to
 * templates, systems or scenes therefore belong before Start. The accessors reach into the running
 * engine, so they need a started world that still has the system they ask for.
 */
#include "tests/rating/PopupWorld.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/UrlOpener.h"
#include "src/audio/AudioSystem.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/PtdGameController.h"

namespace rategamesystem::test {

namespace {

constexpr Vec2 kScreen{1280, 720};

// The click target names this same button by its full path, so renaming or moving the object means
// changing the target too.
constexpr const char* kUnder = R"({"name": "Under", "rect": {"stretch": true}, "components": [
    {"type": "Image", "color": "#ffffff"}, {"type": "SceneLoadTrigger", "scene": "Room"},
    {"type": "Button", "onClick": [{"target": "Canvas/Under", "method": "SceneLoadTrigger.Load"}]}]})";

// `objects` is pasted in as the children of "Main", so it must be the text of a JSON array; "[]"
// gives an empty scene. The comma after the under-button is added only together with it, which
// keeps the list valid either way.
std::string PretendScene(const std::string& objects, bool withUnder) {
    return R"({"objects": [
        {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Controller"]}]},
        {"name": "Controller", "components": [{"type": "PtdGameController", "m_mainScreen": "Canvas/Main",
          "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main", "m_gameParticles": []}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
           (withUnder ? std::string(kUnder) + ", " : std::string()) + R"({"name": "Main", "children": )" +
           objects + "}]}]}";
}

}  // namespace

// The member order in the header matters here: the sounds setting takes its path from sounds_, and
// current_ takes the device from device_, so each must be declared after what it uses.
PopupWorld::PopupWorld(const std::string& menuObjects, const std::string& roomObjects)
    : soundsDir_("sounds_dir", sounds_.Path().string()),

      device_(platform::MakeSilentAudioDevice()),
      current_(device_.get()) {
    platform::UsePersistentDataPath(data_.Path());
    for (const char* clip :
         {"pop.wav", "button.wav", "wrong.wav", "bg_kids_menu.wav", "bg_kids_gameplay.wav"}) {
        EXPECT_TRUE(platform::audio_test::WriteWav(sounds_ / clip, 2400));
    }
    const std::filesystem::path scenes = content_ / "scenes";
    const std::filesystem::path systems = content_ / "templates/systems";
    EXPECT_TRUE(platform::CreateFolder(scenes));
    EXPECT_TRUE(platform::CreateFolder(systems));
    for (const auto& entry :
         std::filesystem::directory_iterator(POSY_SOURCE_DIR "/content/templates/systems")) {
        // The templates are copied so that EditTemplate changes the test's copy and leaves the
        // program's own files alone.
        std::filesystem::copy_file(entry.path(), systems / entry.path().filename());
    }
    // "Menu" and "Room" come first to get the build indices 0 and 1. The start scene is chosen by
    // name, so "Boot" can stand last.
    platform::test::WriteText(scenes / "build.json",
                              R"({"scenes": ["Menu", "Room", "Boot"], "start": "Boot"})");
    platform::test::WriteText(scenes / "Menu.json", PretendScene(menuObjects, true));
    platform::test::WriteText(scenes / "Room.json", PretendScene(roomObjects, false));
    platform::SetUrlLauncherForTests([this](const std::string& url) {
        opened_.push_back(url);
        return true;
    });
}

PopupWorld::~PopupWorld() {
    // The program is closed while the recording launcher and the test's data folder are still set,
    // so anything it writes or opens on the way out stays within the test.
    Stop();
    platform::SetUrlLauncherForTests({});
    platform::UsePersistentDataPath({});
}

void PopupWorld::EditTemplate(const std::string& name, const std::function<void(platform::Json&)>& edit) {
    const std::filesystem::path file = content_ / "templates" / name;
    // The file must already be among the copied templates, so the name includes the subfolder, as
    // in "systems/ParentalGate" with the file's ending.
    platform::Json json = platform::Json::parse(platform::test::ReadText(file));
    edit(json);
    platform::test::WriteText(file, json.dump());
}

void PopupWorld::WithoutSystem(const std::string& systemTemplate) {
    // Removes exact matches only; a misspelt name changes nothing and gives no error.
    std::erase(systems_, systemTemplate);
}

void PopupWorld::WithSystem(const std::string& systemTemplate) {
    systems_.push_back(systemTemplate);
}

void PopupWorld::WriteScene(const std::string& name, const std::string& json) {
    platform::test::WriteText(content_ / "scenes" / (name + ".json"), json);
}

void PopupWorld::SetBuildList(const std::vector<std::string>& scenes) {
    platform::Json list = platform::Json::object();
    list["scenes"] = scenes;
    // Added after the test's scenes so that their indices start at 0: {"Menu", "Shop"} becomes
    // Menu 0, Shop 1, Boot 2.
    list["scenes"].push_back("Boot");
    list["start"] = "Boot";
    platform::test::WriteText(content_ / "scenes/build.json", list.dump());
}

void PopupWorld::Start(std::string_view scene) {
    // A second Start closes the old world first, because that world was opened on the catalog
    // replaced below. The data folder is not cleared, so this acts as a restart over the same
    // saves.
    Stop();
    platform::Json engine = platform::Json::object();
    engine["name"] = "Engine";
    // The system list is written into "Boot" anew at each Start, in the order of systems_. A
    // system added or removed while the program runs shows only after the next Start.
    engine["components"] = platform::Json::array({{{"type", "QrvEngine"}, {"m_systemTemplates", systems_}}});
    platform::Json boot = platform::Json::object();
    boot["objects"] = platform::Json::array({engine});
    platform::test::WriteText(content_ / "scenes/Boot.json", boot.dump());
    catalog_ = std::make_unique<platform::ContentCatalog>(content_.Path());
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog_->LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    Open(*catalog_, kScreen, device_.get());
    Load("Boot");
    // The engine must exist before the wanted scene loads, and it outlives the change of scene:
    // the accessors still find it there.
    ASSERT_NE(quorvane::core::QrvEngine::Instance(), nullptr);
    Load(scene);
}

void PopupWorld::Stop() {
    // The world is closed before the catalog it was opened with is freed.
    Close();
    catalog_.reset();
}

void PopupWorld::Tap(std::string_view path) {
    Tap(Find(path));
}

void PopupWorld::Answer(int number) {
    // Always two keys, tens first: 42 taps 4 then 2, and 7 would tap 0 then 7. Each key is looked
    // up just before its tap, and the taps go through the screen, so a covered key would not be
    // pressed.
    for (const int digit : {number / 10, number % 10}) {
        platform::SceneObject* key = Gate().KeyFor(digit);
        ASSERT_NE(key, nullptr) << digit;
        Tap(*key);
    }
}

platform::SceneObject& PopupWorld::Find(std::string_view path) {
    return At(path);
}

RateGameManager& PopupWorld::Rate() {
    return *quorvane::core::QrvEngine::Instance()->GetSystem<RateGameManager>();
}

privacypolicy::PrivacyPolicyManager& PopupWorld::Consent() {
    return *quorvane::core::QrvEngine::Instance()->GetSystem<privacypolicy::PrivacyPolicyManager>();
}

tumblewick::posyvale::ParentalGate& PopupWorld::Gate() {
    return *quorvane::core::QrvEngine::Instance()->GetSystem<tumblewick::posyvale::ParentalGate>();
}

RatePersister& PopupWorld::RateData() {
    // The persister is reached through the system that holds it, so this needs
    // "systems/GamePersisters" in the engine. The reference is to live data, which can differ from
    // the file until the next write.
    auto* persisters = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::core::GamePersisters>();
    return *persisters->GetPersister<RatePersister>();
}

privacypolicy::PrivacyPolicyPersister& PopupWorld::ConsentData() {
    auto* persisters = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::core::GamePersisters>();
    return *persisters->GetPersister<privacypolicy::PrivacyPolicyPersister>();
}

void PopupWorld::Send(std::string_view sender, const std::string& eventId) {
    auto* controller = world_->Find("Controller")->GetComponent<quorvane::pretend::PtdGameController>();
    // The scene's controller finds the sender and passes the event on, so the id must belong to an
    // object in the current scene. The event carries the same id as its sender.
    quorvane::pretend::PtdObject* object = controller->GetObjectById(sender);
    ASSERT_NE(object, nullptr) << sender;
    controller->BroadcastEvent(*object, quorvane::pretend::BaseSenderEv(std::string(sender), eventId));
}

bool PopupWorld::Playing(std::string_view clip) {
    auto* audio = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::audio::AudioSystem>();
    return quorvane::audio::test::SlotPlaying(*audio->GetManager<quorvane::audio::SfxManager>(), clip) !=
           nullptr;
}

std::string PopupWorld::DataFile(std::string_view name) const {
    // Reads the file as it is on disk now, so values changed since the last write are not in it.
    return platform::test::ReadText(data_ / std::string(name));
}

}  // namespace rategamesystem::test
