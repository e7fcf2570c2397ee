// The menu: the sound and music switches tapped as a child taps them and kept across starts, the
// start sounds, the play button and the more-games link through the grown-ups' gate.
#include "src/shell/TmbwkPtdMenu.h"

#include <gtest/gtest.h>

#include "tests/audio/AudioRig.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

class TmbwkPtdMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.Start("Menu");
        world_.Frames(2);
    }
    // Takes the button's name under Canvas: "Sound" looks at "Canvas/Sound/Off", the look shown
    // while that switch is off.
    bool OffShown(const char* button) {
        return world_.Find(std::string("Canvas/") + button + "/Off").ActiveSelf();
    }
    // Counts the slots in use that hold the named clip. A free slot is passed over before its name
    // is compared, and each match adds 1.
    int CopiesOf(const char* name) {
        int copies = 0;
        for (const quorvane::audio::CSound* slot : world_.Sfx().Sources())
            copies += !slot->IsFree() && slot->GetAudioName() == name;
        return copies;
    }

    ShellWorld world_;
};

TEST_F(TmbwkPtdMenuTest, EachTapFlipsItsSwitchesShowsBothOffLooksAndSavesThemAtOnce) {
    struct Step {
        const char* tap;
        bool soundOn;
        bool musicOn;
    };
    // The sound switch flips the music as well; the music switch only the music. Sound on with music
    // off makes sound off and music on, and both buttons show it.
    const Step steps[] = {
        {"Canvas/Sound", false, false}, {"Canvas/Music", false, true},  {"Canvas/Sound", true, false},
        {"Canvas/Sound", false, true},  {"Canvas/Music", false, false}, {"Canvas/Sound", true, true},
    };
    // The steps build on one another from a start with both on, so their order matters: off and
    // off, off and on, on and off, off and on, off and off, on and on. All four combinations
    // occur, and the last step returns to the beginning.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.tap) + (s.soundOn ? " sound on" : " sound off") +
                     (s.musicOn ? ", music on" : ", music off"));
        world_.Tap(s.tap);
        EXPECT_FLOAT_EQ(world_.Sfx().Volume(), s.soundOn ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(world_.Sfx().BGMVolume(), s.musicOn ? 1.0f : 0.0f);
        // The slot's own volume is checked besides the manager's, since the track already playing
        // has to follow the switch, not just sounds started later.
        EXPECT_FLOAT_EQ(quorvane::audio::test::SlotPlaying(world_.Sfx(), "bg_kids_menu")->Volume(),
                        s.musicOn ? 1.0f : 0.0f);
        EXPECT_EQ(OffShown("Sound"), !s.soundOn);
        EXPECT_EQ(OffShown("Music"), !s.musicOn);
        EXPECT_TRUE(world_.Sounding("bg_kids_menu")) << "silenced, not stopped";
        // Read after every tap with no frame in between, so each step proves its own save.
        const std::string saved = world_.DataFile("ptddata.txt");
        EXPECT_NE(saved.find(std::string("\"m_soundVolume\":") + (s.soundOn ? "1" : "0")), std::string::npos)
            << saved;
        EXPECT_NE(saved.find(std::string("\"m_bgmVolume\":") + (s.musicOn ? "1" : "0")), std::string::npos)
            << saved;
    }
}

TEST_F(TmbwkPtdMenuTest, BothChoicesLastToTheNextStart) {
    // From both on, a single tap on the sound switch turns off both, which gives two changed
    // values to carry over.
    world_.Tap("Canvas/Sound");
    ASSERT_TRUE(OffShown("Sound"));
    ASSERT_TRUE(OffShown("Music"));
    world_.Start("Menu");
    world_.Frames(2);
    EXPECT_FLOAT_EQ(world_.Sfx().Volume(), 0.0f);
    EXPECT_FLOAT_EQ(world_.Sfx().BGMVolume(), 0.0f);
    EXPECT_TRUE(OffShown("Sound"));
    EXPECT_TRUE(OffShown("Music"));
}

TEST_F(TmbwkPtdMenuTest, ComingBackToTheMenuKeepsOneCopyOfTheMusicAndTheSwitchesAsSet) {
    world_.Tap("Canvas/Music");
    // Load changes the scene within the running program, whereas Start begins it anew. The music
    // is still playing when the menu comes back, so starting it a second time would make the count
    // 2.
    world_.Load("Menu");
    world_.Frames(2);
    EXPECT_EQ(CopiesOf("bg_kids_menu"), 1);
    EXPECT_FLOAT_EQ(world_.Sfx().BGMVolume(), 0.0f);
    EXPECT_FLOAT_EQ(world_.Sfx().Volume(), 1.0f);
    EXPECT_TRUE(OffShown("Music"));
    EXPECT_FALSE(OffShown("Sound"));
}

TEST_F(TmbwkPtdMenuTest, TheStartSoundsPlayAfterTheirDelaysAndPlayStopsThemAndGoesToThePlayScene) {
    // The menu is started again so that the delays are measured from here. The logo sounds within
    // two frames; the welcome is still silent then and is heard after another 0.8 seconds.
    world_.Start("Menu");
    world_.Frames(2);
    EXPECT_TRUE(world_.Sounding("logo"));
    EXPECT_FALSE(world_.Sounding("vo_menu_welcome"));
    world_.Seconds(0.8f);
    EXPECT_TRUE(world_.Sounding("vo_menu_welcome"));
    // Play is tapped while both start sounds are known to be running, so their absence in Room
    // comes from the tap and not from a clip that had ended or had not begun.
    world_.Tap("Canvas/Play");
    EXPECT_EQ(world_.Scene(), "Room");
    EXPECT_FALSE(world_.Playing("logo"));
    EXPECT_FALSE(world_.Playing("vo_menu_welcome"));
}

TEST_F(TmbwkPtdMenuTest, MoreGamesOpensTheStorePageOnlyThroughTheGate) {
    world_.Tap("Canvas/More");
    ASSERT_TRUE(world_.Gate().IsAsking());
    // Asking alone must open nothing. The page is opened once the right answer is given, and
    // exactly once, since the whole list is compared.
    EXPECT_TRUE(world_.Opened().empty());
    world_.Seconds(0.4f);
    world_.Answer(*world_.Gate().CurrentAnswer());
    EXPECT_EQ(world_.Opened(), std::vector<std::string>{"https://posyvale.example/more/android"});
}

}  // namespace
}  // namespace tumblewick::posyvale::test
