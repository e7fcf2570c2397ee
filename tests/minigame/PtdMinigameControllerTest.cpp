// The course of a minigame on the frame alone: Ready, the countdown, a timed game, pause, the end
// panel and replay, with real taps on the panels' buttons.
#include "platform/ui/CanvasGroup.h"
#include "src/minigame/PtdMinigameController.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/audio/SfxManager.h"
#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::minigame::test {
namespace {

// Plays whole games on the "Frame" scene and checks what a player would see and hear. SetUp leaves
// the game in Ready, and StartPlaying carries it through the countdown; from there a test taps
// buttons or calls the controller, lets frames pass, and reads labels, panels, sound counts and
// the data file. Time moves only through the world's frames, so results depend on frame counts and
// not on the machine's speed. A test that edits the scene's JSON has to start the program again,
// because SetUp has already started it with the unedited scene.
class MinigameFrame : public MinigameScene {
protected:
    void SetUp() override { world_.Start("Frame"); }

    // Looked up on each call, so after a restart a test gets the new scene's controller and not a
    // reference into the old one.
    PtdMinigameController& Controller() { return world_.Get<PtdMinigameController>("Controller"); }

    // From Ready: the prompt tapped and the countdown waited out, up to the frame play starts.
    void StartPlaying() {
        // The loop stops on the first frame of play, so frame counts taken afterwards begin at the
        // start of play. The three-second countdown needs about 180 frames; the bound of 400 only
        // keeps a countdown that never ends from hanging the test.
        world_.Tap("Canvas/Start/TapStart");
        for (int i = 0; i < 400 && !Controller().IsPlaying(); ++i) world_.Frame();
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_TRUE(Controller().IsPlaying());
    }
};

TEST_F(MinigameFrame, ReadyShowsThePromptTheFullTimeAndNoScore) {
    EXPECT_TRUE(world_.Shown("Canvas/Start/TapStart"));
    EXPECT_FALSE(world_.Shown("Canvas/Start/CountDown"));
    EXPECT_FALSE(world_.Shown("Canvas/Pause"));
    EXPECT_FALSE(world_.Shown("Canvas/End"));
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "10");
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Score"), "0");
    EXPECT_FALSE(Controller().IsPlaying());
}

TEST_F(MinigameFrame, TheCountdownShowsThreeTwoOneWithATickEachThenPlayStarts) {
    world_.Tap("Canvas/Start/TapStart");
    EXPECT_FALSE(world_.Shown("Canvas/Start/TapStart"));
    EXPECT_TRUE(world_.Shown("Canvas/Start/CountDown"));
    // The "3" is taken before any further frame, as the loop below records only changes.
    std::vector<std::string> shown{world_.TextOf("Canvas/Start/CountDown")};
    // A second press while it runs, as a button bound twice would give: the count goes on.
    world_.Seconds(0.5f);
    // Half a second in, the label still reads "3", so a restarted count would leave the list of
    // numbers the same. The tick count below is what would give it away.
    world_.Get<PtdMinigameStartPanel>("Canvas/Start").StartCount();
    while (!Controller().IsPlaying() && shown.size() < 10) {
        world_.Frame();
        // The panel must still be shown, so whatever its label holds once play has begun stays out
        // of the list.
        if (world_.Shown("Canvas/Start") && world_.TextOf("Canvas/Start/CountDown") != shown.back())
            shown.push_back(world_.TextOf("Canvas/Start/CountDown"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(world_.SoundStarts("tick"), 3);
    EXPECT_FALSE(world_.Shown("Canvas/Start"));
    EXPECT_TRUE(Controller().IsPlaying());
}

TEST_F(MinigameFrame, ATimedGameCountsOncePerElapsedSecondAndEndsOnTheFrameThatReachesZero) {
    StartPlaying();
    std::vector<int> changedAt;
    std::string last = world_.TextOf("Canvas/Bar/Time");
    // Ten seconds of at most 61 frames make 610, well within the 682 frames allowed here.
    for (int frame = 1; frame <= 11 * 62 && Controller().IsPlaying(); ++frame) {
        world_.Frame();
        if (world_.TextOf("Canvas/Bar/Time") == last) continue;
        last = world_.TextOf("Canvas/Bar/Time");
        changedAt.push_back(frame);
        // Checked at every change: play goes on while the label is above "0" and is over in the
        // very frame that shows it.
        EXPECT_EQ(Controller().IsPlaying(), last != "0") << "at " << last;
    }
    ASSERT_EQ(changedAt.size(), 10u);
    EXPECT_EQ(last, "0");
    // A second step starts afresh: what the frame that ended the last one had over is dropped.
    for (size_t i = 0; i < changedAt.size(); ++i) {
        // The first gap counts from frame 0, the start of play. Changes at frames 61 and 121 would
        // give gaps of 61 and 60; the extra frame is needed when the summed frame times fall just
        // short of a second.
        const int gap = changedAt[i] - (i == 0 ? 0 : changedAt[i - 1]);
        EXPECT_TRUE(gap == 60 || gap == 61) << "second " << i << " took " << gap << " frames";
    }
    EXPECT_TRUE(world_.Shown("Canvas/End"));
    EXPECT_EQ(world_.SoundStarts("minigame_end"), 1);
}

TEST_F(MinigameFrame, AnUntimedGameEndsOnlyByItsOwnRule) {
    world_.EditComponent("Frame", "Controller", "PtdMinigameController",
                         [](platform::Json& c) { c["havePlayDuration"] = false; });
    world_.Start("Frame");
    StartPlaying();
    // Half as long again as the ten-second limit, which would have ended a timed game.
    world_.Seconds(15.0f);
    EXPECT_TRUE(Controller().IsPlaying());
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "10");
    Controller().EndGame();
    EXPECT_FALSE(Controller().IsPlaying());
    EXPECT_TRUE(world_.Shown("Canvas/End"));
}

TEST_F(MinigameFrame, TheScoreNeverFallsBelowZeroAndTheBestFollowsItOnlyWhenBeaten) {
    StartPlaying();
    Controller().AddScore(3);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Best"), "3");
    // 3 - 5 is held at 0, not -2, so the 12 added next gives a score of 12 and not 10.
    Controller().AddScore(-5);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Score"), "0");
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Best"), "3");
    Controller().AddScore(12);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Best"), "12");
    world_.Seconds(11.0f);
    ASSERT_TRUE(world_.Shown("Canvas/End"));
    EXPECT_EQ(world_.TextOf("Canvas/End/Card/Score"), "12");
    EXPECT_EQ(world_.TextOf("Canvas/End/Card/Best"), "12");
    // Kept as a snapshot, so that the second game can be shown to leave the whole file unchanged.
    const std::string kept = world_.DataFile(PtdMinigamePersister::FileName);
    EXPECT_NE(kept.find(R"({"minigameId":"frame","highScore":12})"), std::string::npos) << kept;

    // A game that only equals the best, then falls short of it, changes neither the label nor the file.
    world_.Tap("Canvas/End/Card/Replay");
    StartPlaying();
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Best"), "12");
    Controller().AddScore(12);
    // 12 equals the best and 12 - 4 leaves 8, so neither step beats it.
    Controller().AddScore(-4);
    EXPECT_EQ(Controller().HighScorePoint(), 12);
    world_.Seconds(11.0f);
    ASSERT_TRUE(world_.Shown("Canvas/End"));
    EXPECT_EQ(world_.TextOf("Canvas/End/Card/Score"), "8");
    EXPECT_EQ(world_.TextOf("Canvas/End/Card/Best"), "12");
    EXPECT_EQ(world_.DataFile(PtdMinigamePersister::FileName), kept);
}

TEST_F(MinigameFrame, ReplayPutsTheGameBackInReady) {
    StartPlaying();
    Controller().AddScore(7);
    world_.Seconds(11.0f);
    ASSERT_TRUE(world_.Shown("Canvas/End"));
    // Counted just before the tap, so only the pop of the replay button itself is measured.
    const int pops = world_.SoundStarts("pop");
    world_.Tap("Canvas/End/Card/Replay");
    EXPECT_EQ(world_.SoundStarts("pop"), pops + 1);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Score"), "0");
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "10");
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Best"), "7");
    EXPECT_TRUE(world_.Shown("Canvas/Start/TapStart"));
    EXPECT_FALSE(world_.Shown("Canvas/Start/CountDown"));
    EXPECT_FALSE(world_.Shown("Canvas/Pause"));
    EXPECT_FALSE(world_.Shown("Canvas/End"));
    EXPECT_FALSE(Controller().IsPlaying());
    EXPECT_FALSE(Controller().IsPaused());
}

TEST_F(MinigameFrame, ThePanelsTakeEveryTouchSoThePauseButtonWorksOnlyInPlay) {
    const platform::Vec2 pause = world_.ScreenOf(world_.Find("Canvas/Bar/Pause"));
    world_.TapAt(pause);
    EXPECT_FALSE(Controller().IsPaused());
    EXPECT_EQ(world_.SoundStarts("pop"), 0);
    StartPlaying();
    world_.TapAt(pause);
    EXPECT_TRUE(Controller().IsPaused());
    EXPECT_TRUE(world_.Shown("Canvas/Pause"));
    // Under the pause panel the button cannot be pressed again; the panel's own button resumes.
    world_.TapAt(pause);
    EXPECT_TRUE(Controller().IsPaused());
    world_.Tap("Canvas/Pause/Resume");
    EXPECT_FALSE(Controller().IsPaused());
    EXPECT_FALSE(world_.Shown("Canvas/Pause"));
    // One pop for pausing and one for resuming: the taps that landed on the start panel and the
    // pause panel never reached the button.
    EXPECT_EQ(world_.SoundStarts("pop"), 2);
}

TEST_F(MinigameFrame, PauseFreezesTheTimeLimitWhileTheCountdownAndTheEndChainRun) {
    world_.Tap("Canvas/Start/TapStart");
    // Called directly, since the start panel covers the pause button during the countdown.
    Controller().TogglePauseGame();
    world_.Seconds(3.1f);
    EXPECT_TRUE(Controller().IsPlaying()) << "the countdown ran through the pause";

    world_.Start("Frame");
    StartPlaying();
    world_.Tap("Canvas/Bar/Pause");
    ASSERT_TRUE(Controller().IsPaused());
    world_.Seconds(5.0f);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "10");
    world_.Tap("Canvas/Pause/Resume");
    // 1.1 s is a little more than the 61 frames a second can take, so exactly one second has been
    // counted.
    world_.Seconds(1.1f);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "9");

    Controller().EndGame();
    Controller().TogglePauseGame();
    const platform::SceneObject& card = world_.Find("Canvas/End/Card");
    // Starts at full size, so a card that never shrank would leave 1.0 here and fail. The card
    // must be seen at 0.6 and be back at 1.0 within the 40 frames, although the game is paused.
    float smallest = 1.0f;
    for (int i = 0; i < 40; ++i) {
        world_.Frame();
        smallest = std::min(smallest, card.Transform().localScale.x);
    }
    EXPECT_FLOAT_EQ(smallest, 0.6f);
    EXPECT_FLOAT_EQ(card.Transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(world_.Get<platform::CanvasGroup>("Canvas/End").alpha, 1.0f);
}

TEST_F(MinigameFrame, ComingBackFromTheBackgroundKeepsTheChildsOwnPause) {
    StartPlaying();
    world_.SetPaused(true);
    EXPECT_TRUE(Controller().IsPaused());
    world_.SetPaused(false);
    EXPECT_FALSE(Controller().IsPaused());
    world_.Seconds(1.1f);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "9");

    // This time the pause comes before the trip to the background, so coming back must not lift
    // it.
    world_.Tap("Canvas/Bar/Pause");
    world_.SetPaused(true);
    world_.SetPaused(false);
    EXPECT_TRUE(Controller().IsPaused());
    EXPECT_TRUE(world_.Shown("Canvas/Pause"));
    world_.Seconds(2.0f);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "9");
}

TEST_F(MinigameFrame, ALoopingBackgroundSoundEndsWithItsScene) {
    world_.EditComponent("Frame", "Controller", "PtdMinigameController", [](platform::Json& c) {
        c["minigameBackgroundSfx"] = "loop";
        c["minigameBackgroundSfxDelay"] = 0.5;
    });
    world_.Start("Frame");
    // Taken before the scene changes, because the manager is asked again after this controller's
    // scene has been left.
    auto& sfx = *Controller().SfxManager();
    // With the delay of 0.5 s, a single run of the one-second clip would be over at 1.5 s.
    world_.Seconds(3.0f);
    EXPECT_TRUE(sfx.IsSoundPlaying("loop")) << "it loops past its one second";
    world_.World().LoadScene("WhackAMole");
    world_.Frame();
    EXPECT_FALSE(sfx.IsSoundPlaying("loop"));
}

TEST_F(MinigameFrame, ASoundWithoutAClipPlaysNothingAndIsLoggedOnce) {
    Controller().PlaySound("no_such_clip");
    Controller().PlaySound("no_such_clip");
    // A clip that exists still plays after the two failed requests.
    Controller().PlaySound("tick");
    world_.Frame();
    const auto lines = log_.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const platform::LogLine& l) {
                                return l.text.find("no sound \"no_such_clip\"") != std::string::npos;
                            }),
              1);
    EXPECT_FALSE(Controller().SfxManager()->IsSoundPlaying("no_such_clip"));
    EXPECT_TRUE(Controller().SfxManager()->IsSoundPlaying("tick"));
}

}  // namespace
}  // namespace tumblewick::minigame::test
