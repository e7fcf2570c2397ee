// The dance game over the fixture: the real scene's layout with arrows that only point up (so
// judging is certain unless a test says otherwise), real taps on the pad's buttons, and real time
// told by a fixed clock.
#include "src/minigame/dance/DanceController.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/Clock.h"
#include "src/audio/SfxManager.h"
#include "src/minigame/dance/DanceArrow.h"
#include "src/minigame/dance/DanceHudLive.h"
#include "src/minigame/dance/DanceHudLives.h"
#include "src/minigame/dance/DanceJoystick.h"
#include "src/minigame/dance/DanceJoystickBtn.h"
#include "src/minigame/dance/DancePretendConnector.h"
#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using minigame::test::MinigameScene;
using platform::Vec2;

// Loads the dance scene, plays it by taps and frames, and reads the outcome from the controller's
// score, lives and arrows and from the sounds and effects started. Changes to the scene's JSON
// come first, then StartPlaying, which loads the scene and waits until play begins, then TapPad,
// which has an arrow judged. Two times run side by side: frames drive the scrolling and the
// entries, while the score depends on the fixed clock, which stands still until a test moves it.
constexpr const char* kScene = "Dance";
constexpr const char* kArrow = "Canvas/Track/Arrow";
// At 60 frames a second, 1.2 * 60 = 72.
constexpr int kFramesPerEntry = 72;  // 1.2 s between two entries

class Dance : public MinigameScene {
protected:
    DanceController& Controller() { return world_.Get<DanceController>("Controller"); }
    int Lives() { return Controller().CurLives().Value; }
    int Out() { return static_cast<int>(Controller().ActiveArrows().size()); }
    // Index 0 is the leftmost heart, and hearts are lost from that end.
    bool HeartOn(int i) { return world_.Shown("Canvas/Lives/Live" + std::to_string(i) + "/On"); }

    // Edits the controller's component, not the arrow's, and must run before StartPlaying, which
    // loads the scene.
    void SetArrow(const std::string& field, platform::Json value) {
        world_.EditComponent(kScene, "Controller", "DanceController",
                             [&](platform::Json& c) { c[field] = value; });
    }
    // Replaces the whole list of models with a single entry, so whichever model an arrow takes,
    // its direction is known.
    void OnlyDirection(int direction, const std::string& sprite) {
        world_.EditComponent(kScene, kArrow, "DanceArrow", [&](platform::Json& c) {
            c["models"] = platform::Json::array({{{"direction", direction}, {"sprite", sprite}}});
        });
    }
    // The wait is bounded at 400 frames, about 6.7 s, so a game that never starts fails here
    // instead of hanging. A failed ASSERT leaves only this helper; the calling test goes on.
    void StartPlaying() {
        world_.Start(kScene);
        world_.Tap("Canvas/Start/Card/TapStart");
        for (int i = 0; i < 400 && !Controller().IsPlaying(); ++i) world_.Frame();
        ASSERT_TRUE(Controller().IsPlaying());
    }
    void TapPad(const std::string& button) { world_.Tap("Canvas/Pad/" + button); }
    platform::FixedClock clock_;
    // Declared after clock_ because members are built in order and destroyed in reverse: the
    // override is set up with a finished clock and is gone before that clock is.
    platform::ScopedClockOverride clockOverride_{clock_};
};

struct ScoreCase {
    double secondsAfterEntry;
    int score;
};

// Part seconds are dropped: 1.5 s counts as 1 and still gives 100, while exactly 2.0 s gives 80. A
// very late tap, at 12 s, still earns 10.
TEST_F(Dance, ARightTapScoresByTheWholeSecondsSinceTheArrowEntered) {
    for (const ScoreCase c : {ScoreCase{1.5, 100}, ScoreCase{2.0, 80}, ScoreCase{12.0, 10}}) {
        SCOPED_TRACE(c.secondsAfterEntry);
        // Set before the start so that the arrow's entry is stamped at 50 in each case; the taps
        // then come at 51.5, 52 and 62. Starting away from zero shows that the score uses the
        // difference and not the clock's reading.
        clock_.secondsSinceStartup = 50.0;
        StartPlaying();
        ASSERT_EQ(Out(), 1) << "the first arrow enters with the start";
        // Only the clock jumps. Running 12 s of frames instead would scroll the arrow and let
        // about ten more enter, and the tap would no longer concern a lone first arrow.
        clock_.secondsSinceStartup += c.secondsAfterEntry;
        TapPad("Up");
        EXPECT_EQ(Controller().ScorePoint(), c.score);
        EXPECT_EQ(Out(), 0) << "the judged arrow left the track";
        EXPECT_EQ(Lives(), 5);
    }
}

struct DirectionCase {
    int direction;
    const char* button;
    const char* sprite;
    const char* sound;
};

// sfxCorrect holds Up, Left, Down, Right: not the order of ArrowDirection.
TEST_F(Dance, EachDirectionPlaysItsOwnSoundAndEffect) {
    // Down is 1 and Left is 2 here, but their sounds sit at places 2 and 1 of sfxCorrect. Using
    // the direction itself as the index would swap these two sounds and still pass for Up and
    // Right.
    for (const DirectionCase c : {DirectionCase{0, "Up", "up_arrow", "dance_up"},
                                  DirectionCase{1, "Down", "down_arrow", "dance_down"},
                                  DirectionCase{2, "Left", "left_arrow", "dance_left"},
                                  DirectionCase{3, "Right", "right_arrow", "dance_right"}}) {
        SCOPED_TRACE(c.button);
        OnlyDirection(c.direction, c.sprite);
        StartPlaying();
        EXPECT_EQ(Controller().ActiveArrows().front()->Img()->sprite,
                  Controller().ActiveArrows().front()->CurModel().sprite);
        TapPad(c.button);
        EXPECT_EQ(Controller().ScorePoint(), 100);
        EXPECT_EQ(world_.SoundStarts(c.sound), 1);
        for (const char* other : {"dance_up", "dance_down", "dance_left", "dance_right"}) {
            if (std::string(other) != c.sound) {
                // Later passes rely on the new start to clear the counts: the second expects no
                // dance_up, which the first pass played.
                EXPECT_EQ(world_.SoundStarts(other), 0) << other;
            }
        }
        EXPECT_EQ(world_.EffectsPlaying("dance_good").size(), 1u);
    }
}

TEST_F(Dance, AWrongTapCostsTheLeftmostHeartAndTheFifthEndsTheGameOnce) {
    StartPlaying();
    TapPad("Down");
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Controller().ScorePoint(), 0);
    EXPECT_FALSE(HeartOn(0)) << "the leftmost heart lost its red";
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(HeartOn(i)) << i;
    EXPECT_EQ(world_.SoundStarts("dance_miss"), 1);
    EXPECT_EQ(world_.EffectsPlaying("dance_bad").size(), 1u);
    // The first wrong tap left 4 lives, so the count goes on from 2: the second leaves 5 - 2 = 3
    // and the fifth leaves 0.
    for (int wrong = 2; wrong <= 5; ++wrong) {
        // Waits one whole entry and two spare frames, so that an arrow is on the track to be
        // judged wrong whatever became of the last one.
        world_.Frames(kFramesPerEntry + 2);
        ASSERT_GE(Out(), 1);
        TapPad("Left");
        EXPECT_EQ(Lives(), 5 - wrong);
    }
    EXPECT_FALSE(Controller().IsPlaying());
    EXPECT_TRUE(world_.Shown("Canvas/End"));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(HeartOn(i)) << i;
    EXPECT_EQ(world_.SoundStarts("minigame_end"), 1);
    // After the end a tap only pulses: the arrows stay where they stopped and nothing is judged.
    const int out = Out();
    TapPad("Right");
    EXPECT_TRUE(world_.Get<DanceJoystickBtn>("Canvas/Pad/Right").IsPulsing());
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(Out(), out);
    // Half a second more gives a repeated ending time to show itself in the sound count.
    world_.Frames(30);
    EXPECT_EQ(world_.SoundStarts("minigame_end"), 1) << "the game ended once";
    EXPECT_NE(world_.DataFile("minigamesData.txt").find("\"minigameId\":\"dance\""), std::string::npos);
}

// Covers two kinds of pause. Under the panel the pad gets no touch, so not even the pulse starts;
// in the background the button is reached and pulses, but nothing is judged.
TEST_F(Dance, DuringAPauseATapOnlyPulsesAndTheTrackStandsStill) {
    StartPlaying();
    DanceArrow& arrow = *Controller().ActiveArrows().front();
    // The pause panel takes the touches over the pad.
    world_.Tap("Canvas/PauseButton");
    ASSERT_TRUE(Controller().IsPaused());
    const float x = arrow.Transform().anchoredPosition.x;
    // Down is wrong for an arrow pointing up, so if this tap were judged it would cost a life, and
    // the later check for 5 lives would fail.
    TapPad("Down");
    EXPECT_FALSE(world_.Get<DanceJoystickBtn>("Canvas/Pad/Down").IsPulsing());
    // Two whole entry periods, so a timer that kept running would bring in at least one more
    // arrow.
    world_.Frames(2 * kFramesPerEntry);
    EXPECT_EQ(Out(), 1) << "no arrow enters during a pause";
    EXPECT_EQ(arrow.Transform().anchoredPosition.x, x);
    world_.Tap("Canvas/Pause/Card/Resume");
    ASSERT_FALSE(Controller().IsPaused());
    // In the background no panel shows, and the pad still takes taps: they only pulse.
    world_.SetPaused(true);
    // One right and one wrong tap: judging the first would change the score, and judging the
    // second the lives.
    TapPad("Up");
    TapPad("Down");
    EXPECT_TRUE(world_.Get<DanceJoystickBtn>("Canvas/Pad/Down").IsPulsing());
    EXPECT_EQ(Controller().ScorePoint(), 0);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Out(), 1);
    world_.SetPaused(false);
    // A third of a second, long enough for the pulse to finish and the button to return to its
    // full size.
    world_.Frames(20);
    EXPECT_FALSE(world_.Get<DanceJoystickBtn>("Canvas/Pad/Down").IsPulsing());
    EXPECT_FLOAT_EQ(world_.Find("Canvas/Pad/Down").Transform().localScale.x, 1.0f) << "the pulse came back";
    TapPad("Up");
    EXPECT_EQ(Controller().ScorePoint(), 100) << "judged again in play";
}

// Entries at frames 0, 72, 144 and 216 fill the track, and those due at 288 and 360 are skipped.
// The tap at 370 frees a place, which is filled on the next beat, 6 * 72 = 432.
TEST_F(Dance, AFullTrackSkipsEntriesAndTheEntriesKeepTheirRhythm) {
    SetArrow("maxCloneArrow", 4);
    // Slow enough that no arrow scrolls off: the 576 frames move the first one by only about 96
    // units, so a place is freed by the tap alone.
    SetArrow("speedArrow", 10);
    StartPlaying();
    // The first arrow is already on the track when StartPlaying returns, so it is entered by hand
    // as frame 0.
    std::vector<int> entries{0};
    int most = Out();
    for (int frame = 1; frame <= 8 * kFramesPerEntry; ++frame) {
        const int before = Out();
        world_.Frame();
        most = std::max(most, Out());
        if (Out() > before) entries.push_back(frame);
        if (frame == 5 * kFramesPerEntry + 10) TapPad("Up");  // frees one arrow between two entries
    }
    EXPECT_EQ(most, 4);
    ASSERT_EQ(entries.size(), 5u) << "4 at the start, one more after the tap";
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(entries[i] - entries[i - 1], kFramesPerEntry, 1) << i;
    // The entry after the tap comes on the timer's beat, not at once.
    EXPECT_NEAR(entries[4], 6 * kFramesPerEntry, 6);
}

TEST_F(Dance, AnArrowThatScrollsOffCostsNothingAndTheNextIsJudged) {
    // At this speed 50 frames cover about 2083 units, well over the 1280 of the screen, so the
    // first arrow is gone before the second enters at frame 72.
    SetArrow("speedArrow", 2500);
    StartPlaying();
    world_.Frames(50);
    EXPECT_EQ(Out(), 0) << "the first arrow left the screen";
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Controller().ScorePoint(), 0);
    // Brings the total to 74 frames, just past the second entry, while that arrow is still on the
    // track.
    world_.Frames(kFramesPerEntry - 50 + 2);
    ASSERT_EQ(Out(), 1);
    TapPad("Up");
    EXPECT_EQ(Controller().ScorePoint(), 100);
}

TEST_F(Dance, AReleasedArrowStartsPastTheRightEdgeAndComesIntoView) {
    StartPlaying();
    const DanceArrow& arrow = *Controller().ActiveArrows().front();
    const float halfWidth = arrow.Transform().Size().x * 0.5f;
    // It entered at the start of the frame that started the game, and that frame scrolled it once.
    const float firstStep = Controller().speedArrow * minigame::test::MinigameWorld::FrameSeconds;
    // The position is the arrow's centre, so taking off half its width gives the left edge, which
    // starts at 1280.
    EXPECT_NEAR(world_.ScreenOf(*arrow.Object()).x - halfWidth, 1280.0f - firstStep, 0.5f);
    // After a single step the arrow shows only in part, so it counts neither as fully in the
    // screen nor as out of it.
    EXPECT_FALSE(arrow.IsFullyInScreen());
    EXPECT_FALSE(arrow.IsOutOfScreen());
    world_.Seconds(1.0f);
    EXPECT_TRUE(arrow.IsFullyInScreen());
    EXPECT_LT(world_.ScreenOf(*arrow.Object()).x, 1280.0f - halfWidth);
}

// Sound slots outlive scenes: without the stop, a minute of dance music would play on elsewhere.
TEST_F(Dance, TheDanceTrackPlaysWithTheGameAndEndsWithItsScene) {
    StartPlaying();
    // Taken while the dance scene is loaded, since the controller is not there to ask once the
    // scene has changed.
    quorvane::audio::SfxManager& sfx = *Controller().SfxManager();
    world_.Frame();
    EXPECT_EQ(world_.SoundStarts(DanceController::DanceSfx), 1);
    EXPECT_TRUE(sfx.IsSoundPlaying(DanceController::DanceSfx));
    world_.World().LoadScene("Frame");
    world_.Frame();
    // Makes sure the scene really changed; otherwise the check on the sound would say nothing
    // about leaving it.
    ASSERT_EQ(world_.Scene(), "Frame");
    EXPECT_FALSE(sfx.IsSoundPlaying(DanceController::DanceSfx));
}

TEST_F(Dance, ATapOnThePadGoesToTheNearestButtonAndTheEarlierOneOnATie) {
    StartPlaying();
    const auto& pad = world_.Get<DanceJoystick>("Canvas/Pad");
    auto at = [&](const char* button) {
        return world_.Find(std::string("Canvas/Pad/") + button).Transform().WorldPosition().xy();
    };
    const Vec2 up = at("Up");
    const Vec2 left = at("Left");
    EXPECT_EQ(pad.NearestButton(up + Vec2{0.1f, 0.0f})->direction, ArrowDirection::Up);
    // At 0.4 of the way from Left to Down the point is still nearer Left.
    EXPECT_EQ(pad.NearestButton(Vec2::Lerp(left, at("Down"), 0.4f))->direction, ArrowDirection::Left);
    // Half way between Up and Left: Up comes first on the pad.
    EXPECT_EQ(pad.NearestButton(Vec2::Lerp(up, left, 0.5f))->direction, ArrowDirection::Up);
    // A tap on the pad's plate between the buttons, nearer Right, judges Right: the arrow points up.
    const Vec2 nearRight = Vec2::Lerp(world_.ScreenOf(world_.Find("Canvas/Pad")),
                                      world_.ScreenOf(world_.Find("Canvas/Pad/Right")), 0.45f);
    world_.TapAt(nearRight);
    EXPECT_TRUE(world_.Get<DanceJoystickBtn>("Canvas/Pad/Right").IsPulsing());
    // The lost life shows that the tap was judged as Right; judged as Up it would have scored and
    // left 5.
    EXPECT_EQ(Lives(), 4);
}

struct StageCase {
    Vec2 screen;
    float scale;
};

// The shape of the screen decides, not its width: 1280 x 960 is 4:3 like 1024 x 768 and gets 0.98,
// while 1280 x 720 is as wide but keeps 1.0.
TEST_F(Dance, TheStageIsDrawnAt98PercentOnANarrowScreen) {
    for (const StageCase c :
         {StageCase{{1024, 768}, 0.98f}, StageCase{{1280, 720}, 1.0f}, StageCase{{1280, 960}, 0.98f}}) {
        SCOPED_TRACE(c.screen.x);
        world_.Start(kScene);
        world_.World().SetScreenSize(c.screen);
        // Loaded a second time so that the stage is set up with the new screen size already in
        // place.
        world_.World().LoadScene(kScene);
        world_.World().EndFrame();
        EXPECT_FLOAT_EQ(world_.Find("Canvas/Stage").Transform().localScale.x, c.scale);
        EXPECT_FLOAT_EQ(world_.Find("Canvas/Stage").Transform().localScale.y, c.scale);
    }
}

TEST_F(Dance, ADancerStartsANewRoutineWhenItsRoutineIsDone) {
    world_.Start(kScene);
    auto& dancer = world_.Get<DancePretendConnector>("Canvas/Dancers/Woman");
    std::vector<std::string> started;
    // Set before the game starts, so that the first routine is recorded too.
    dancer.m_anim->SetAnimEvCallback([&](const std::string& name) { started.push_back(name); }, nullptr);
    // The start is played out here because StartPlaying would load the scene again, and the dancer
    // with the callback would be replaced.
    world_.Tap("Canvas/Start/Card/TapStart");
    for (int i = 0; i < 400 && !Controller().IsPlaying(); ++i) world_.Frame();
    world_.Frames(1);
    ASSERT_FALSE(started.empty());
    // Routines start at about 0, 2, 4 and 6 s, which makes the four expected below.
    world_.Seconds(7.0f);
    const auto routines = std::count_if(started.begin(), started.end(), [](const std::string& name) {
        // The idle animation shares the prefix of the routines, so it has to be left out by its
        // full name.
        return name.rfind("Animation_Dance", 0) == 0 && name != "Animation_DanceIdle";
    });
    // One at the start, then one as each two-second routine ends.
    EXPECT_GE(routines, 4);
    EXPECT_NE(dancer.m_anim->GetCurrentAnim(), "Animation_DanceIdle");
}

TEST_F(Dance, TheLivesAreHeartsFadingInFromTheLeft) {
    world_.Start(kScene);
    const auto& lives = world_.Get<DanceHudLives>("Canvas/Lives").Lives();
    ASSERT_EQ(lives.size(), 5u);
    EXPECT_FALSE(world_.Shown("Canvas/Lives/Heart")) << "the template stays hidden";
    // Pins the order of the list to the order on screen, left to right.
    for (size_t i = 1; i < lives.size(); ++i) EXPECT_GT(lives[i]->Pos().x, lives[i - 1]->Pos().x);
    world_.Seconds(1.0f);
    // One sound for each heart, so the hearts have all begun to show within the second.
    EXPECT_EQ(world_.SoundStarts("life_show"), 5);
    for (const DanceHudLive* live : lives) EXPECT_FALSE(live->IsShowing());
}

}  // namespace
}  // namespace tumblewick::posyvale::test
