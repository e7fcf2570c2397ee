// The diving game over the fixture: a diver of 100 x 100 units at (-300, 0) with a body of gravity
// scale 0.1 and the default push (15) and fall multiplier (20); a rock pair 160 wide over the play
// height (620 units above the 100-unit floor, so a path of 310), parked off screen; three fish, the
// dolphin last; the scene's physics at its fixed step.
#include "src/minigame/diving/DivingController.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "src/minigame/diving/DivingBGController.h"
#include "src/minigame/diving/DivingChar.h"
#include "src/minigame/diving/DivingFish.h"
#include "src/minigame/diving/DivingRockGroup.h"
#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using minigame::test::MinigameScene;
using minigame::test::MinigameWorld;
using platform::Vec2;

// Plays the diving scene by pressing and letting go, and checks the diver's body against values
// worked out from these constants, which repeat the fixture's settings and must change with them.
// SetUp loads the scene, where the diver floats until StartPlaying has the game running. For rocks
// and fish the tests skip the swimming: they put the objects on top of each other and run a few
// frames, so that the contact is noticed and leads to a crash, a score or the end. The end freezes
// the diver and saves the result.
constexpr float kJump = 15.0f;
constexpr float kGravity = 9.81f;
constexpr float kInitialScale = 0.1f;
// 0.1 * 20 = 2, so a falling diver speeds up by 9.81 * 2 = 19.62 a second, and by half of that,
// 9.81, when let go while rising.
constexpr float kFallScale = kInitialScale * 20.0f;
constexpr float kScreenLeft = -640.0f;  // the rocks are placed from the screen's left edge
constexpr float kPairWidth = 160.0f;
constexpr float kPath = 310.0f;

class Diving : public MinigameScene {
protected:
    void SetUp() override { world_.Start("Diving"); }

    DivingController& Controller() { return world_.Get<DivingController>("Controller"); }
    DivingChar& Diver() { return world_.Get<DivingChar>("Canvas/Diver"); }
    platform::RigidBody& Body() { return world_.Get<platform::RigidBody>("Canvas/Diver"); }
    platform::RectTransform& DiverRect() { return world_.Find("Canvas/Diver").Transform(); }
    DivingRockGroup& Pair() { return world_.Get<DivingRockGroup>("Canvas/Rocks/Pair"); }
    DivingFish& Fish(const char* name) { return world_.Get<DivingFish>(std::string("Canvas/Fish/") + name); }
    platform::PhysicsWorld& Physics() { return world_.Get<platform::PhysicsWorld>("Physics"); }
    float VY() { return Body().Velocity().y; }
    Vec2 Finger() { return world_.ScreenOf(world_.Find("Canvas/Touch")) + Vec2{0, -150}; }

    void StartPlaying() {
        world_.Tap("Canvas/Start/TapStart");
        for (int i = 0; i < 400 && !Controller().IsPlaying(); ++i) world_.Frame();
        // A failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(Controller().IsPlaying());
    }
    // The vertical acceleration over the next frames, from the velocity the steps leave.
    float Acceleration(int frames) {
        const float v0 = VY();
        const int s0 = Physics().StepsTaken();
        world_.Frames(frames);
        // Divides by the time of the physics steps really taken, since a frame need not hold
        // exactly one step. The frames asked for must contain at least one step, or the divisor is
        // zero.
        const int steps = Physics().StepsTaken() - s0;
        return (VY() - v0) / (static_cast<float>(steps) * platform::PhysicsWorld::kFixedStep);
    }
    // The pair across the diver's column, its top rock drawn 155 tall (from 205 to 360).
    void RockOverDiver(float offset = 0.0f) {
        // The argument is the top rock's share of the path in percent: 50 gives 310 * 0.5 = 155.
        Pair().CalculateSize(50);
        // Turns a position measured from the screen's centre into one measured from its left edge.
        // For the diver at -300 this gives -300 + 640 - 80 = 260, so the pair covers 260 to 420,
        // which is -380 to -220 from the centre: 80 to each side of the diver.
        Pair().RT().anchoredPosition.x =
            DiverRect().anchoredPosition.x - kScreenLeft - kPairWidth / 2 + offset;
    }
    // The rocks are resized through their scale, so the size alone does not tell the height seen.
    static float Drawn(const platform::RectTransform& rock) { return rock.Size().y * rock.localScale.y; }
};

TEST_F(Diving, FloatsUntilTheStartThenHoldingPushesUpForAQuarterSecondAtMost) {
    world_.Seconds(1.0f);
    EXPECT_FLOAT_EQ(DiverRect().anchoredPosition.y, 0.0f) << "no gravity before the game starts";
    StartPlaying();
    world_.Seconds(0.3f);
    EXPECT_LT(VY(), 0.0f);

    world_.Down(Finger());
    world_.Frame();
    EXPECT_EQ(Diver().charAnimation->GetCurrentAnim(), DivingChar::SwimAnim);
    // Starts at 1 for the frame already run after the press.
    int jumpingFrames = 1;
    float slowest = kJump;
    for (int frame = 0; frame < 30; ++frame) {
        world_.Frame();
        if (!Diver().IsJumping()) continue;
        ++jumpingFrames;
        slowest = std::min(slowest, VY());
    }
    EXPECT_NEAR(jumpingFrames * MinigameWorld::FrameSeconds, 0.27f, 0.03f);
    // Speed that was set only once would fail this: even the small initial gravity takes 0.98 *
    // 0.25, about 0.25, off in a quarter second.
    EXPECT_GT(slowest, kJump - 0.05f) << "every step of the push starts again from the push's speed";
    world_.Seconds(0.5f);
    // Even the initial gravity takes about 0.49 off in this half second, so 0.4 is reached,
    // whereas a renewed push would put the speed back to 15.
    EXPECT_LT(VY(), kJump - 0.4f) << "a finger held on pushes no more";

    world_.Up(Finger());
    world_.Seconds(0.5f);
    world_.Down(Finger());
    world_.Frames(2);
    EXPECT_TRUE(Diver().IsJumping()) << "a new press starts a new push";
    EXPECT_NEAR(VY(), kJump, 0.05f);
    // One sound for each of the two presses, however long the finger stays down.
    EXPECT_EQ(world_.SoundStarts(DivingChar::SwimSfx), 2);
}

TEST_F(Diving, LettingGoWhileRisingUsesHalfTheFallMultiplierAndFallingAllOfIt) {
    StartPlaying();
    world_.Down(Finger());
    // Six frames are 0.1 s, well inside the push, so the finger is lifted while the diver still
    // rises at nearly full speed.
    world_.Frames(6);
    world_.Up(Finger());
    world_.Frames(2);
    ASSERT_GT(VY(), 0.0f);
    EXPECT_FLOAT_EQ(Body().GravityScale(), kFallScale * 0.5f);
    EXPECT_NEAR(Acceleration(12), -kGravity * kFallScale * 0.5f, 0.05f);

    // Rising at about 15 and slowing by 9.81 a second takes some 1.5 s, about 92 frames, so the
    // limit of 300 leaves ample room.
    for (int i = 0; i < 300 && VY() >= 0.0f; ++i) world_.Frame();
    // Lets the change to the full fall scale take effect before it is read.
    world_.Frames(2);
    ASSERT_LT(VY(), 0.0f);
    EXPECT_FLOAT_EQ(Body().GravityScale(), kFallScale);
    EXPECT_NEAR(Acceleration(12), -kGravity * kFallScale, 0.05f);
}

TEST_F(Diving, RestsOnTheFloorWithoutGravityAndSwimsOffItAgain) {
    StartPlaying();
    world_.Seconds(2.0f);
    EXPECT_TRUE(Diver().IsGrounded());
    EXPECT_FLOAT_EQ(Body().GravityScale(), 0.0f);
    // The floor's top is at -360 + 100 = -260, and the diver's centre rests 40 above it, at -220.
    EXPECT_NEAR(DiverRect().anchoredPosition.y, -360.0f + 100.0f + 40.0f, 2.0f)
        << "its collider on the floor";
    world_.Down(Finger());
    world_.Frames(10);
    EXPECT_FALSE(Diver().IsGrounded());
    // This is 20 above the resting height, so the diver has really left the floor.
    EXPECT_GT(DiverRect().anchoredPosition.y, -200.0f);
}

TEST_F(Diving, ARockEndsTheGameOnceAndRocksDoNothingAfterTheEnd) {
    StartPlaying();
    RockOverDiver();
    // Inside the top rock, which covers 205 to 360.
    DiverRect().anchoredPosition.y = 280.0f;
    world_.Frames(3);
    EXPECT_FALSE(Controller().IsPlaying());
    EXPECT_TRUE(world_.Shown("Canvas/End"));
    EXPECT_EQ(world_.SoundStarts(DivingChar::CrashSfx), 1);
    EXPECT_EQ(world_.SoundStarts("minigame_end"), 1);
    EXPECT_EQ(Body().Velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(Body().GravityScale(), 0.0f) << "the diver is frozen";

    // Moved clear of the rock first, so that going back makes a new contact and not the rest of
    // the old one.
    DiverRect().anchoredPosition.y = 0.0f;
    world_.Frames(3);
    DiverRect().anchoredPosition.y = 280.0f;
    world_.Frames(3);
    EXPECT_EQ(world_.SoundStarts(DivingChar::CrashSfx), 1);
    EXPECT_EQ(world_.SoundStarts("minigame_end"), 1);
    EXPECT_NE(world_.DataFile("minigamesData.txt").find("\"minigameId\":\"diving\""), std::string::npos);
}

TEST_F(Diving, PauseFreezesTheDiverAndResumeGivesBackItsGravity) {
    StartPlaying();
    world_.Seconds(0.3f);
    ASSERT_LT(VY(), 0.0f);
    world_.Tap("Canvas/Bar/Pause");
    ASSERT_TRUE(Controller().IsPaused());
    // A pause takes the speed away as well as the gravity, so the diver falls from rest when play
    // goes on.
    EXPECT_EQ(Body().Velocity(), (Vec2{0.0f, 0.0f}));
    const float y = DiverRect().anchoredPosition.y;
    const float pairX = Pair().RT().anchoredPosition.x;
    world_.Seconds(1.0f);
    EXPECT_FLOAT_EQ(DiverRect().anchoredPosition.y, y);
    EXPECT_FLOAT_EQ(Pair().RT().anchoredPosition.x, pairX) << "nothing scrolls in a pause";

    world_.Tap("Canvas/Pause/Resume");
    ASSERT_FALSE(Controller().IsPaused());
    world_.Frames(3);
    EXPECT_LT(VY(), 0.0f);
    // Checks the acceleration and not just the direction: coming back with the initial scale would
    // also make the diver sink, but at 0.98 instead of 19.62.
    EXPECT_NEAR(Acceleration(12), -kGravity * kFallScale, 0.05f) << "falling under all of its gravity again";
    EXPECT_LT(DiverRect().anchoredPosition.y, y);
}

TEST_F(Diving, AFishOverlappingARockMovesLeftByItsWidthOnce) {
    StartPlaying();
    // The pair's centre is then at -300 + 400 = 100, far enough from the diver that no crash ends
    // the game.
    RockOverDiver(400.0f);
    DivingFish& fish = Fish("Fish");
    // Measured from the pair's centre, so the scrolling shared by fish and rock cancels out and
    // only the push remains.
    const auto fromRock = [&] {
        return fish.RT().anchoredPosition.x - (Pair().RT().anchoredPosition.x + kScreenLeft + kPairWidth / 2);
    };
    fish.RT().anchoredPosition = {Pair().RT().anchoredPosition.x + kScreenLeft + kPairWidth / 2, 280.0f};
    // After the push the fish's rectangle still overlaps the pair, as 100 is less than 80 + 50. A
    // push repeated on contact would show within these frames as -200 or more.
    world_.Frames(10);
    EXPECT_TRUE(world_.Shown("Canvas/Fish/Fish"));
    EXPECT_NEAR(fromRock(), -100.0f, 0.01f) << "both scroll alike; the rock pushed the fish once";
}

TEST_F(Diving, AFishSwumIntoScoresOnceAndTheLastFishEndsTheGame) {
    StartPlaying();
    DivingFish& fish = Fish("Fish");
    fish.RT().anchoredPosition = DiverRect().anchoredPosition;
    world_.Frames(3);
    EXPECT_EQ(Controller().ScorePoint(), 10);
    EXPECT_TRUE(fish.GetStatus());
    EXPECT_FALSE(world_.Shown("Canvas/Fish/Fish"));
    EXPECT_EQ(world_.SoundStarts("cling"), 1);
    ASSERT_EQ(world_.EffectsPlaying("sparkle").size(), 1u);
    // The fish is still within the screen during this second, where one not yet collected would be
    // shown.
    world_.Seconds(1.0f);
    EXPECT_FALSE(world_.Shown("Canvas/Fish/Fish")) << "a fish collected is not shown again on screen";
    EXPECT_TRUE(Controller().IsPlaying());

    Fish("Dolphin").RT().anchoredPosition = DiverRect().anchoredPosition;
    world_.Frames(3);
    // The first fish gave 10 and the dolphin adds 50.
    EXPECT_EQ(Controller().ScorePoint(), 60);
    EXPECT_FALSE(Controller().IsPlaying());
    EXPECT_TRUE(world_.Shown("Canvas/End"));
    EXPECT_NE(world_.DataFile("minigamesData.txt").find("\"minigameId\":\"diving\",\"highScore\":60"),
              std::string::npos);

    Fish("Octopus").RT().anchoredPosition = DiverRect().anchoredPosition;
    world_.Frames(3);
    EXPECT_EQ(Controller().ScorePoint(), 60) << "after the end a fish adds nothing";
}

TEST_F(Diving, FishAreShownOnlyWhileOnScreen) {
    StartPlaying();
    DivingFish& fish = Fish("Octopus");
    DiverRect().anchoredPosition.y = -1000.0f;  // out of the fish's way
    fish.RT().anchoredPosition = {700.0f, 200.0f};
    world_.Frame();
    EXPECT_FALSE(world_.Shown("Canvas/Fish/Octopus")) << "x 696.7 is past 640 + 50";
    // Each frame scrolls about 3.3 units, so after four frames the fish is at about 686.7, inside
    // the limit of 690.
    world_.Frames(3);
    EXPECT_TRUE(world_.Shown("Canvas/Fish/Octopus"));
    // One frame takes it to about -692.3, past the limit of -690 on the left.
    fish.RT().anchoredPosition.x = -689.0f;
    world_.Frame();
    EXPECT_FALSE(world_.Shown("Canvas/Fish/Octopus"));
}

TEST_F(Diving, APairLeavingAtTheLeftComesBackAtTheRightWithANewGapOfHalfItsHeight) {
    StartPlaying();
    DiverRect().anchoredPosition.y = -1000.0f;  // out of the rocks' way
    platform::RectTransform& top = *Pair().rockTop;
    platform::RectTransform& bottom = *Pair().rockBottom;
    std::set<float> tops;
    for (int wrap = 0; wrap < 40; ++wrap) {
        // One unit short of being wholly off the screen; the next frame's scroll takes it over the
        // edge and the pair wraps.
        Pair().RT().anchoredPosition.x = -kPairWidth + 1.0f;
        world_.Frame();
        EXPECT_FLOAT_EQ(Pair().RT().anchoredPosition.x, 1280.0f);
        EXPECT_NEAR(Drawn(top) + Drawn(bottom), kPath, 0.01f) << "the path is always half the pair";
        // Rounded to tenths, so that tiny float differences do not count as new heights and the
        // exact comparisons below hold.
        tops.insert(std::round(Drawn(top) * 10.0f) / 10.0f);
    }
    EXPECT_GT(tops.size(), 1u) << "the gap moves";
    // The allowed heights are the quarters of the path, from 0 to 310.
    for (float t : tops)
        EXPECT_TRUE(t == 0.0f || t == 77.5f || t == 155.0f || t == 232.5f || t == 310.0f) << t;
}

TEST_F(Diving, TheGapRunsFromTheVeryTopToTheVeryBottom) {
    struct Case {
        int form;
        float top;
        float bottom;
    };
    // The two heights share the path: 25 percent of 310 is 77.5 for the top, which leaves 232.5
    // for the bottom.
    for (const Case c : {Case{0, 0, kPath}, Case{25, 77.5f, 232.5f}, Case{100, kPath, 0}}) {
        Pair().CalculateSize(c.form);
        EXPECT_NEAR(Drawn(*Pair().rockTop), c.top, 0.01f) << c.form;
        EXPECT_NEAR(Drawn(*Pair().rockBottom), c.bottom, 0.01f) << c.form;
    }
    // A rock at no height has no shape, and steps go on.
    world_.Frames(3);
    // The last case gave the whole path to the top rock, so the bottom one is at height 0 here.
    EXPECT_FALSE(Pair().rockBottom->Owner().GetComponent<platform::BoxCollider>()->HasShape());
    EXPECT_TRUE(Pair().rockTop->Owner().GetComponent<platform::BoxCollider>()->HasShape());
}

TEST_F(Diving, ReplayReloadsTheScene) {
    StartPlaying();
    Controller().AddScore(30);
    Controller().EndGame();
    // Half a second for the end panel to come up before its button is tapped.
    world_.Frames(30);
    world_.Tap("Canvas/End/Card/Replay");
    world_.Frame();
    EXPECT_TRUE(world_.Shown("Canvas/Start"));
    EXPECT_EQ(Controller().ScorePoint(), 0);
    // The best score outlives the reload, while the running score starts again from 0.
    EXPECT_EQ(Controller().HighScorePoint(), 30);
    EXPECT_FALSE(Controller().IsPlaying());
}

}  // namespace
}  // namespace tumblewick::posyvale::test
