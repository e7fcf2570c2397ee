/*
 * Drops a box frame by frame and checks how it falls, lands, bounces and comes to rest. The
 * landing tests place the box first, then the floor, whose position is worked out from the box,
 * and release the box last. BeganLanded() ends the fall, while ShouldFall() stays true through a
 * bounce, a push up or a slide until the box rests. The expected heights follow from one rule: a
 * fall starts at 120 a second and gains 60 before each frame's move.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "src/pretend/components/PtdGravityable.h"
#include "src/util/RectHelpers.h"
#include "tests/pretend/components/CollisionWorld.h"

namespace quorvane::pretend::test {
namespace {

// Ground: Box (100 x 100 at the origin, its own rect the contact area) and Floor
// (4000 x 100), on a screen of 1000 x 1000.
class GroundTest : public CollisionScene {
protected:
    void SetUp() override { world_.Start("Ground"); }

    platform::RectTransform& Box() { return *world_.Object("Box").RootTransform(); }
    PtdGravityable& Gravity() {
        return *world_.Object("Box").ComponentSystem().GetComponent<PtdGravityable>();
    }
    // The floor's top edge `gap` below the box's bottom edge.
    void FloorBelow(float gap) {
        // Both are 100 high and placed by their centres, so the centres lie 50 + gap + 50 apart.
        world_.Object("Floor").RootTransform()->anchoredPosition = {0.0f,
                                                                    Box().anchoredPosition.y - 100.0f - gap};
    }
    // Frames until the box begins to land; its height then.
    float FallUntilLanding() {
        // The cap of 200 frames keeps a box that never lands from hanging the test. The height
        // returned may lie below the one where the edges meet: with a gap of 100 the box has
        // fallen 102.
        for (int i = 0; i < 200 && !Gravity().BeganLanded(); ++i) world_.Frame();
        EXPECT_TRUE(Gravity().BeganLanded());
        return Box().anchoredPosition.y;
    }
};

TEST_F(GroundTest, TheSpeedGrowsBySixtyEveryFrameWhateverTheFrameTime) {
    struct Case {
        float dt;
        // The speeds 180 to 720 add up to 4500, which gives 75 at 1/60 and 150 at 1/30.
        float fallenAfterTenFrames;  // (120 + 60 k) * dt summed over k = 1 … 10
    };
    for (const Case& c : {Case{1.0f / 60.0f, 75.0f}, Case{1.0f / 30.0f, 150.0f}}) {
        SCOPED_TRACE(c.dt);
        world_.Restart("Ground");
        world_.Release("Box");
        world_.Frames(10, c.dt);
        EXPECT_FLOAT_EQ(Box().anchoredPosition.y, -c.fallenAfterTenFrames);
        EXPECT_TRUE(Gravity().ShouldFall());
    }
}

TEST_F(GroundTest, ALandingFromNineHundredOnBouncesAndSettlesAtTheLandingHeight) {
    struct Case {
        float gap;
        bool bounces;  // 100: lands after 12 frames at 840; 110: after 13 at 900
    };
    for (const Case& c : {Case{100.0f, false}, Case{110.0f, true}}) {
        SCOPED_TRACE(c.gap);
        world_.Restart("Ground");
        FloorBelow(c.gap);
        world_.Release("Box");
        const float landedAt = FallUntilLanding();

        float highest = landedAt;
        int frames = 0;
        for (; frames < 100 && Gravity().ShouldFall(); ++frames) {
            const float before = Box().anchoredPosition.y;
            world_.Frame();
            if (frames == 0 && c.bounces) {
                // The 300 upward loses 60 before the move, so the first frame lifts the box by 240
                // / 60 = 4.
                EXPECT_FLOAT_EQ(Box().anchoredPosition.y - before, (900.0f / 3 - 60) / 60)
                    << "a third, upward";
            }
            highest = std::max(highest, Box().anchoredPosition.y);
            // It rests in the frame after it is back at the landing height, not before.
            if (Gravity().ShouldFall() || !c.bounces) continue;
            EXPECT_EQ(before, landedAt);
        }
        EXPECT_FALSE(Gravity().ShouldFall());
        EXPECT_EQ(Box().anchoredPosition.y, landedAt);
        EXPECT_EQ(highest > landedAt, c.bounces);
        if (!c.bounces) {
            EXPECT_EQ(frames, 1);
        }
    }
}

TEST_F(GroundTest, ALandingBelowTheScreenIsThrownBackUpToTenAboveTheBottom) {
    struct Case {
        float startY;
        float floorTop;
        // The second case equals six times the way to ten above the bottom, (225 + 10) * 6 = 1410.
        // The same sum for the first gives only 22 * 6 = 132, so the least speed of 500 applies.
        float firstRise;  // one frame at the push-up speed less 60: at least 500 upwards
    };
    // The first lands 12 below the bottom, the second 225 below.
    for (const Case& c :
         {Case{0.0f, -510.0f, (500.0f - 60) / 60}, Case{-300.0f, -700.0f, (1410.0f - 60) / 60}}) {
        SCOPED_TRACE(c.startY);
        world_.Restart("Ground");
        Box().anchoredPosition.y = c.startY;
        // The gap that puts the floor's top edge at floorTop: 0 - 50 + 510 = 460 in the first
        // case. The box must already stand at startY, as FloorBelow measures from it.
        FloorBelow(c.startY - 50 - c.floorTop);
        world_.Release("Box");
        const float landedAt = FallUntilLanding();
        ASSERT_TRUE(util::IsOutOfScreen(Box(), util::ScreenAxis::Vertical));

        world_.Frame();
        EXPECT_NEAR(Box().anchoredPosition.y - landedAt, c.firstRise, 1e-3f);
        for (int i = 0; i < 200 && Gravity().ShouldFall(); ++i) world_.Frame();
        EXPECT_FALSE(Gravity().ShouldFall());
        EXPECT_NEAR(Box().anchoredPosition.y - 50, -500.0f + 10, 1e-3f) << "its lower edge";
        EXPECT_FALSE(util::IsOutOfScreen(Box(), util::ScreenAxis::Vertical));
    }
}

TEST_F(GroundTest, ALandingBesideTheScreenSlidesBackUntilItsFullWidthFits) {
    struct Case {
        float x;
        float step;  // 350 a second toward the middle
    };
    for (const Case& c : {Case{450.0f, -350.0f / 60}, Case{-450.0f, 350.0f / 60}}) {
        SCOPED_TRACE(c.x);
        world_.Restart("Ground");
        Box().anchoredPosition.x = c.x;
        // So short a fall lands after two frames at 240 a second, too slow to bounce, which leaves
        // only the sideways motion.
        FloorBelow(5.0f);
        world_.Release("Box");
        const float landedAt = FallUntilLanding();

        world_.Frame();
        EXPECT_FLOAT_EQ(Box().anchoredPosition.x, c.x + c.step);
        for (int i = 0; i < 100 && Gravity().ShouldFall(); ++i) world_.Frame();
        EXPECT_FALSE(Gravity().ShouldFall());
        // |x| + w within half the screen, reached by the last step.
        EXPECT_LE(std::fabs(Box().anchoredPosition.x), 400.0f);
        // From 450, nine steps of about 5.83 end at 397.5. Without this lower limit a box that
        // slid on too far would pass.
        EXPECT_GT(std::fabs(Box().anchoredPosition.x), 400.0f - 350.0f / 60);
        EXPECT_EQ(Box().anchoredPosition.y, landedAt);
    }
}

TEST_F(GroundTest, ComingToRestFreesTheObjectAndANewReleaseFallsFromTheStartAgain) {
    FloorBelow(50.0f);
    world_.Release("Box");
    EXPECT_FALSE(world_.Object("Box").IsInAction()) << "a falling object can be picked up";
    FallUntilLanding();
    for (int i = 0; i < 10 && Gravity().ShouldFall(); ++i) world_.Frame();
    ASSERT_FALSE(Gravity().ShouldFall());
    // Were this still true, the loop in FallUntilLanding would end at once on a later fall.
    EXPECT_FALSE(Gravity().BeganLanded());

    // The floor moves far away so that the next frame is free fall. A speed kept from the first
    // landing, 600, would drop the box by 11 instead of 3.
    FloorBelow(1000.0f);
    const float restY = Box().anchoredPosition.y;
    world_.Release("Box");
    world_.Frame();
    EXPECT_FLOAT_EQ(Box().anchoredPosition.y, restY - 180.0f / 60) << "120, then 60 more";
}

}  // namespace
}  // namespace quorvane::pretend::test
