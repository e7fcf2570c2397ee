// The real menu and audio system template with the built clips: the menu music
// and the sound and music switches, tapped as a child taps them.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/ui/Button.h"
#include "src/core/QrvEngine.h"
#include "tests/audio/AudioRig.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::audio::test {
namespace {

constexpr const char* kBuiltSounds = POSY_BUILD_DIR "/content/sounds";

// Brings the menu up by way of a start scene and lets tests tap its switches. The volumes are then
// read from the sound manager, and the looks from the menu's objects.
class MenuSoundToggles : public ::testing::Test {
protected:
    void SetUp() override {
        // The clips come from the content pipeline, so a tree that has not built them skips these
        // tests instead of failing them. One file is checked on behalf of the whole folder.
        if (!std::filesystem::exists(std::filesystem::path(kBuiltSounds) / "bg_kids_menu.wav"))
            GTEST_SKIP() << "the content pipeline has not built the sounds";
        // The files must be in place before the catalogue reads its build list.
        MakeContent();
        std::vector<std::string> errors;
        ASSERT_TRUE(catalog_.LoadBuildList(errors));
        world_.SetSceneSource(&catalog_);
        // Start holds the engine with the audio system, so it has to be loaded before the menu.
        // The engine is looked up only after the change to Menu, so it has to survive that change.
        Load("Start");
        Load("Menu");
        ASSERT_EQ(world_.ActiveSceneName(), "Menu");
        Frame();
        const auto* system = core::QrvEngine::Instance()->GetSystem<AudioSystem>();
        ASSERT_NE(system, nullptr);
        sfx_ = system->GetManager<SfxManager>();
        ASSERT_NE(sfx_, nullptr);
    }

    // The game's menu and templates beside a start scene whose engine has the audio system alone,
    // so the test does not wait for the start scene's download. The game's other scenes are
    // listed, not loaded: the menu's buttons name them.
    void MakeContent() {
        const std::filesystem::path game = POSY_SOURCE_DIR "/content";
        // The links and files below go into this folder, so it is created first.
        ASSERT_TRUE(platform::CreateFolder(content_ / "scenes"));
        // Links keep the test on the game's current templates and menu. Nothing may be written
        // through them; the two files written below are new ones in the scratch folder.
        std::filesystem::create_symlink(game / "templates", content_ / "templates");
        std::filesystem::create_symlink(game / "scenes/Menu.json", content_ / "scenes/Menu.json");
        nlohmann::json build = nlohmann::json::parse(platform::test::ReadText(game / "scenes/build.json"));
        build["scenes"].push_back("Start");
        build["start"] = "Start";
        platform::test::WriteText(content_ / "scenes/build.json", build.dump());
        platform::test::WriteText(content_ / "scenes/Start.json",
                                  R"({"objects": [{"name": "Engine", "components": [
            {"type": "QrvEngine", "m_systemTemplates": ["systems/AudioSystem"]}]}]})");
    }

    // Ends the frame without advancing the device, so loading a scene takes no audio time.
    void Load(const char* scene) {
        world_.LoadScene(scene);
        world_.EndFrame();
    }
    // The device's clock moves first, as in AudioRig::Frame, but here the audio system is stepped
    // through the world and not directly.
    void Frame() {
        device_->Advance(kFrame);
        world_.Update(kFrame);
        world_.EndFrame();
    }
    // Calls the click handler itself, so no pointer position or hit test is involved. The path has
    // to lead to an object that carries a Button.
    void Tap(const char* path) {
        world_.FindPath(path)->GetComponent<platform::Button>()->OnPointerClick({});
        Frame();
    }
    bool OffShown(const char* button) {
        return world_.FindPath(std::string("Canvas/") + button + "/Off")->ActiveSelf();
    }
    // Counts held slots, waiting ones included, because IsSoundPlaying cannot tell one copy from
    // two.
    int CopiesOf(const char* name) {
        int copies = 0;
        for (const CSound* slot : sfx_->Sources()) copies += !slot->IsFree() && slot->GetAudioName() == name;
        return copies;
    }

    core::test::TempDataFolder data_;
    platform::test::ScratchFolder content_;
    // Declared before current_, which takes its pointer, and before world_, so the device is
    // destroyed after both.
    std::unique_ptr<platform::AudioDevice> device_ = platform::MakeSilentAudioDevice();
    platform::audio_test::ScopedAudio current_{device_.get()};
    ScopedSetting sounds_{"sounds_dir", kBuiltSounds};
    // The folder is still empty at this point; MakeContent fills it before the build list is read.
    // The world holds a pointer to the catalogue, so world_ comes after it and is destroyed first.
    platform::ContentCatalog catalog_{content_.Path()};
    platform::World world_;
    SfxManager* sfx_ = nullptr;
};

TEST_F(MenuSoundToggles, TheMenuPlaysItsMusicAsMusicAtFullVolume) {
    EXPECT_TRUE(sfx_->IsSoundPlaying("bg_kids_menu"));
    EXPECT_TRUE(sfx_->IsBGMName("bg_kids_menu"));
    // The gameplay track's name counts as music while the menu is still up.
    EXPECT_TRUE(sfx_->IsBGMName("bg_kids_gameplay"));
    EXPECT_FLOAT_EQ(sfx_->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(sfx_->BGMVolume(), 1.0f);
    EXPECT_FALSE(OffShown("Sound"));
    EXPECT_FALSE(OffShown("Music"));
}

TEST_F(MenuSoundToggles, EachTapFlipsItsSwitchesAndShowsTheirOffLooks) {
    struct Step {
        const char* tap;
        bool soundOn;
        bool musicOn;
    };
    // The sound switch flips the music as well; the music switch only the music.
    const Step steps[] = {
        {"Canvas/Sound", false, false},
        {"Canvas/Music", false, true},
        {"Canvas/Sound", true, false},
        {"Canvas/Music", true, true},
    };
    // The steps share one menu, so each starts from what the last one left. From both on, Sound
    // turns both off, Music brings back the music alone, Sound then swaps the two, and Music ends
    // with both on.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.tap) + (s.soundOn ? " sound on" : " sound off") +
                     (s.musicOn ? ", music on" : ", music off"));
        Tap(s.tap);
        EXPECT_FLOAT_EQ(sfx_->Volume(), s.soundOn ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(sfx_->BGMVolume(), s.musicOn ? 1.0f : 0.0f);
        // The slot is checked beside the manager, so a volume that is stored but never reaches the
        // playing clip fails here.
        EXPECT_FLOAT_EQ(SlotPlaying(*sfx_, "bg_kids_menu")->Volume(), s.musicOn ? 1.0f : 0.0f);
        EXPECT_EQ(OffShown("Sound"), !s.soundOn);
        EXPECT_EQ(OffShown("Music"), !s.musicOn);
        EXPECT_TRUE(sfx_->IsSoundPlaying("bg_kids_menu")) << "silenced, not stopped";
    }
}

TEST_F(MenuSoundToggles, ComingBackToTheMenuKeepsTheMusicRunningAndTheSwitchesAsSet) {
    Tap("Canvas/Music");
    Load("Menu");
    Frame();
    // The reloaded menu must not add a second copy of music that is already playing.
    EXPECT_EQ(CopiesOf("bg_kids_menu"), 1);
    // The tap left music at 0 and sound at 1; a reload that reset the volumes or swapped them
    // would fail here.
    EXPECT_FLOAT_EQ(sfx_->BGMVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sfx_->Volume(), 1.0f);
    EXPECT_TRUE(OffShown("Music"));
}

}  // namespace
}  // namespace quorvane::audio::test
