#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "src/audio/SfxManager.h"
#include "src/shell/TmbwkPtdLocale.h"
#include "src/shell/TmbwkPtdSystem.h"
#include "support/ScopedSetting.h"
#include "support/ScratchFolder.h"
#include "tests/rating/PopupWorld.h"

namespace tumblewick::posyvale::test {

// The program's system templates (with the product system and the localisation system, without
// the consent popup) over three scenes of the shell's own: "Menu" (index 0) with the menu's
// controller and switches, "Room" and "Hall", two play scenes with a caption "Canvas/Caption" each
// (lobby_playroom and menu_settings), whose captions only the room's manager fills. The menu holds
// "Canvas/Sound", "Canvas/Music", "Canvas/Play", "Canvas/More" and "Canvas/Language" buttons, the
// off-looks "Canvas/Sound/Off" and "Canvas/Music/Off", and the captions "Canvas/Title" (menu_title),
// "Canvas/Hidden/Caption" (an inactive one, menu_settings), "Canvas/Only" (english_only) and
// "Canvas/Missing" (no_such_id). The language tables are the test's: en, de, fr and ar with those
// keys. Clips: the two music tracks, "logo", "vo_menu_welcome" and the gate's sounds.
class ShellWorld : public rategamesystem::test::PopupWorld {
public:
    ShellWorld();

    // Before Start: the pretend objects of "Room" (a JSON list of objects below its main root).
    void SetRoomObjects(const std::string& json);
    // Before Start: replaces the menu's start sounds (a JSON list of MenuStartSfx).
    void SetStartSfx(const std::string& json);
    void WriteTable(const std::string& code, const std::string& json);
    void RemoveTable(const std::string& code);
    // A clip of `seconds` in the sounds folder, or in its voices_<code> folder.
    void AddClip(const std::string& name, float seconds, const std::string& code = "");
    void EditProductSystem(const std::function<void(platform::Json&)>& edit);

    TmbwkPtdSystem& Product();
    TmbwkPtdLocale& Locale();
    quorvane::audio::SfxManager& Sfx();
    // The caption's text now.
    std::string Caption(std::string_view path);
    // A slot holds the clip and has started it.
    bool Sounding(std::string_view clip);
    // The length of the clip a playing slot of that name holds; 0 with none.
    float PlayingLength(std::string_view clip);

private:
    void WriteMenu();

    platform::test::ScratchFolder locale_;
    platform::test::ScopedSetting localeDir_;
    std::string startSfx_ =
        R"([{"m_sfxName": "logo", "m_delay": 0}, {"m_sfxName": "vo_menu_welcome", "m_delay": 0.8}])";
};

}  // namespace tumblewick::posyvale::test
