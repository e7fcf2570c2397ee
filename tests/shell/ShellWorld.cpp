/*
 * Builds a small game on disk for the shell's tests: scene files, language tables and silent-stage
 * clips, put together as JSON text and written into scratch folders. The constructor writes a
 * complete default set; a test then replaces single pieces through the setters and calls Start,
 * which the base class provides. From then on the accessors reach into the running engine for its
 * systems, captions and sound slots. The menu is the one scene built from a member, startSfx_, so
 * a change to that has to write the scene again.
 */
#include "tests/shell/ShellWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/services/Files.h"
#include "src/audio/AudioSystem.h"
#include "src/core/QrvEngine.h"
#include "tests/audio/AudioRig.h"
#include "tests/platform/audio/AudioFixture.h"

namespace tumblewick::posyvale::test {

namespace {

constexpr int kClipRate = 8000;

// A button at (x, 250) whose click calls the method on the target; `children` is a JSON list.
std::string Button(const std::string& name, int x, const std::string& target, const std::string& method,
                   const std::string& children = "[]") {
    // The arguments are joined into the JSON as they are, with no escaping, so a quote or
    // backslash in a name would break the scene file. `children` goes in without quotes, as it is
    // a list already.
    return "{\"name\": \"" + name + "\", \"rect\": {\"pos\": [" + std::to_string(x) +
           ", 250], \"size\": [100, 100]}, \"components\": [{\"type\": \"Image\"}, {\"type\": \"Button\", "
           "\"onClick\": [{\"target\": \"" +
           target + "\", \"method\": \"" + method + "\"}]}], \"children\": " + children + "}";
}

// "authored" stays visible until a caption manager fills the text, which lets tests tell an
// untouched caption from a filled one.
std::string CaptionObject(const std::string& name, const std::string& id, int y) {
    return "{\"name\": \"" + name + "\", \"rect\": {\"pos\": [0, " + std::to_string(y) +
           "], \"size\": [600, 60]}, \"components\": [{\"type\": \"Text\", \"text\": \"authored\"}, "
           "{\"type\": \"LocaleText\", \"m_textId\": \"" +
           id + "\"}]}";
}

constexpr const char* kOffLook =
    R"([{"name": "Off", "active": false, "components": [{"type": "Image", "raycastTarget": false}]}])";

// A pretend scene with a caption; `localised`: with a caption manager.
std::string PlayScene(const std::string& caption, bool localised, const std::string& objects = "[]") {
    // The "Locale" object is written in both cases; `localised` only decides whether SceneStarter
    // lists it among its controllers. The caption is a sibling of "Main", so its path is
    // "Canvas/Caption" whatever `objects` puts below "Main".
    return R"({"objects": [
        {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Controller")" +
           std::string(localised ? R"(, "Locale")" : "") + R"(]}]},
        {"name": "Controller", "components": [{"type": "PtdGameController", "m_mainScreen": "Canvas/Main",
          "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main", "m_gameParticles": []}]},
        {"name": "Locale", "components": [{"type": "LocaleSceneManager", "m_root": "Canvas"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Main", "children": )" +
           objects + "},\n" + CaptionObject("Caption", caption, 0) + "]}]}";
}

// english_only is left out of the German table on purpose, to test the fallback to English, and no
// table has the menu's no_such_id.
const char* const kEnglish =
    R"({"menu_title": "Posyvale", "menu_settings": "Settings", "english_only": "Only English",
    "lobby_playroom": "Playroom", "language_name": "English", "gate_title": "For grown-ups"})";

}  // namespace

// localeDir_ takes its value from locale_, so locale_ has to stay declared before it in the class.
// The base class is constructed before the setting is made.
ShellWorld::ShellWorld() : localeDir_("locale_dir", locale_.Path().string()) {
    WithoutSystem("systems/PrivacyPolicyManager");
    WithSystem("systems/Localization");
    SetBuildList({"Menu", "Room", "Hall"});
    WriteScene("Room", PlayScene("lobby_playroom", true));
    WriteScene("Hall", PlayScene("menu_settings", false));
    // Every known language first gets an empty table, so that only a table taken away with
    // RemoveTable is missing. The real tables must come after this loop, which would otherwise
    // blank them.
    for (const std::string_view code : quorvane::locale::kLocaleCodeNames)
        WriteTable(std::string(code), "{}");
    WriteTable("en", kEnglish);
    WriteTable(
        "de", R"({"menu_title": "Posyvale", "menu_settings": "Einstellungen", "lobby_playroom": "Spielzimmer",
        "language_name": "Deutsch", "gate_title": "Für Erwachsene"})");
    WriteTable("fr",
               R"({"menu_title": "Posyvale", "menu_settings": "Réglages", "lobby_playroom": "Salle de jeux",
        "english_only": "Seulement", "language_name": "Français"})");
    WriteTable("ar",
               R"({"menu_title": "بوزيفيل", "menu_settings": "الإعدادات", "lobby_playroom": "غرفة اللعب",
        "english_only": "فقط", "language_name": "العربية", "gate_title": "للكبار"})");
    // Besides the two music tracks these are the clips that the default startSfx_ names, each one
    // second long.
    for (const char* clip : {"bg_kids_menu", "bg_kids_gameplay", "logo", "vo_menu_welcome"})
        AddClip(clip, 1.0f);
    WriteMenu();
}

// The buttons are 100 wide and 150 apart, and the captions 60 high and 100 apart in a lower band,
// so none covers another and a tap reaches the button meant.
void ShellWorld::WriteMenu() {
    const std::string children = Button("Sound", -500, "Menu", "TmbwkPtdMenu.ToggleSound", kOffLook) + ",\n" +
                                 Button("Music", -350, "Menu", "TmbwkPtdMenu.ToggleBGM", kOffLook) + ",\n" +
                                 Button("Play", -200, "Menu", "TmbwkPtdMenu.ToGame") + ",\n" +
                                 Button("More", -50, "Menu", "TmbwkPtdMenu.OnMoreGames1") + ",\n" +
                                 Button("Language", 100, "Locale", "LocaleSceneManager.Show") + ",\n" +
                                 CaptionObject("Title", "menu_title", 100) + ",\n" +
                                 CaptionObject("Only", "english_only", 0) + ",\n" +
                                 CaptionObject("Missing", "no_such_id", -100) + ",\n" +
                                 R"({"name": "Hidden", "active": false, "children": [)" +
                                 CaptionObject("Caption", "menu_settings", -200) + "]}";
    // startSfx_ goes in as a bare JSON list. The caption manager's root is "Canvas", which puts
    // the inactive "Hidden" branch within its reach.
    WriteScene("Menu", R"({"objects": [
        {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Controller", "Menu", "Locale"]}]},
        {"name": "Controller", "components": [{"type": "PtdGameController", "m_mainScreen": "Canvas/Main",
          "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main", "m_gameParticles": []}]},
        {"name": "Menu", "components": [{"type": "TmbwkPtdMenu", "m_soundOffBtn": "Canvas/Sound/Off",
          "m_BGMOffBtn": "Canvas/Music/Off", "m_onStartSfx": )" +
                           startSfx_ + R"(, "m_defaultPlayScene": "Room"}]},
        {"name": "Locale", "components": [{"type": "LocaleSceneManager", "m_root": "Canvas"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Main", "children": []},
          )" + children + "]}]}");
}

// Writes the whole room again with the same caption and manager, so a second call replaces the
// first one's objects.
void ShellWorld::SetRoomObjects(const std::string& json) {
    WriteScene("Room", PlayScene("lobby_playroom", true, json));
}

void ShellWorld::SetStartSfx(const std::string& json) {
    startSfx_ = json;
    WriteMenu();
}

void ShellWorld::WriteTable(const std::string& code, const std::string& json) {
    platform::test::WriteText(locale_ / ("locale_" + code + ".json"), json);
}

// Removing a file that isn't there is no error for std::filesystem::remove, so a second call or an
// unknown code does nothing.
void ShellWorld::RemoveTable(const std::string& code) {
    std::filesystem::remove(locale_ / ("locale_" + code + ".json"));
}

// A code picks the folder: "de" puts the clip in voices_de, none in the sounds folder itself.
// Clips in different folders may share a name. A failed write fails the test but lets it run on.
void ShellWorld::AddClip(const std::string& name, float seconds, const std::string& code) {
    const std::filesystem::path folder = code.empty() ? SoundsFolder() : SoundsFolder() / ("voices_" + code);
    EXPECT_TRUE(
        platform::audio_test::WriteWav(folder / (name + ".wav"), static_cast<int>(seconds * kClipRate)));
}

// Hands over the template's first component, so the product system has to stay first in
// PtdSystem.json.
void ShellWorld::EditProductSystem(const std::function<void(platform::Json&)>& edit) {
    EditTemplate("systems/PtdSystem.json", [&](platform::Json& j) { edit(j["components"][0]); });
}

// Call this and the two accessors below only after Start: they dereference what the engine's
// lookup returns.
TmbwkPtdSystem& ShellWorld::Product() {
    return *FindProductSystem(quorvane::core::QrvEngine::Instance());
}

TmbwkPtdLocale& ShellWorld::Locale() {
    return *quorvane::core::QrvEngine::Instance()->GetSystem<TmbwkPtdLocale>();
}

quorvane::audio::SfxManager& ShellWorld::Sfx() {
    return *quorvane::audio::FindSfxManager(quorvane::core::QrvEngine::Instance());
}

// The path must lead to an object with a Text component; inactive ones can be read too.
std::string ShellWorld::Caption(std::string_view path) {
    return Find(path).GetComponent<platform::Text>()->text;
}

bool ShellWorld::Sounding(std::string_view clip) {
    return Sfx().IsSoundPlaying(clip);
}

// Gives 0 when no slot plays the clip, when the slot has no source, or when the source has no
// clip. As a name can exist in several voice folders, different lengths show which file is
// playing: with 1 s in the sounds folder and 2 s in voices_de, a result of 2 means the German one.
float ShellWorld::PlayingLength(std::string_view clip) {
    quorvane::audio::CSound* slot = quorvane::audio::test::SlotPlaying(Sfx(), clip);
    const platform::AudioSource* source = slot ? slot->GetComponent<platform::AudioSource>() : nullptr;
    return source && source->Clip() ? source->Clip()->Length() : 0.0f;
}

}  // namespace tumblewick::posyvale::test
