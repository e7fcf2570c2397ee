// The aisle background every aisle scene shares: its start and its glide from segment to segment.
#include "src/supermarket/AisleBackground.h"

#include <string>

#include "src/pretend/PtdObject.h"
#include "tests/supermarket/SupermarketStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;

// A 1200-wide aisle with a foreground and a back layer over an 800-wide root; a "next" chain on the
// owner swells the aisle.
const char* const kAisle = R"([{"name": "Owner", "components": [{"type": "PtdObject"},
    {"type": "TweenScale", "m_tweenData": {"m_id": "next"}, "m_type": 2, "m_scaleData": [
      {"m_scale": [1.1, 1.1], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]}],
  "children": [{"name": "Aisle", "rect": {"size": [1200, 600]}}, {"name": "Front", "rect": {"size": [1200, 200]}},
               {"name": "Back", "rect": {"size": [1200, 600]}}]}])";

class AisleBackgroundStage : public test::SupermarketStage {
protected:
    // Finds the layers anew on each call, so the pointers belong to the scene entered last.
    AisleLayers Layers() {
        return {&Find("Aisle").Transform(), &Find("Front").Transform(), &Find("Back").Transform()};
    }
};

TEST_F(AisleBackgroundStage, StartsEveryLayerAtTheScrollRangeLessTheOffsetAndSquashesOnlyPastTwoToOne) {
    struct Case {
        Vec2 screen;
        bool ignoreSquash;
        float scaleY;
    };
    // 1302 by 600 is 2.17 to 1 and squashes the height to 0.9. 1200 by 600 is exactly 2 to 1 and
    // keeps it at 1, as does the wide screen when the squash is ignored.
    for (const Case& c :
         {Case{{1302, 600}, false, 0.9f}, Case{{1200, 600}, false, 1.0f}, Case{{1302, 600}, true, 1.0f}}) {
        SCOPED_TRACE(c.screen.x);
        test::ShopExtras extras;
        extras.screen = c.screen;
        EnterShop(kAisle, extras);
        AisleBackground background;
        const float limit = background.Start(Layers(), *world_, c.ignoreSquash);
        const float root = c.screen.x;  // the stage's canvas is as wide as the screen
        // At 1302 the screen is wider than the aisle, so the limit is negative: (1200 - 1302) / 2
        // = -51, and the layers start at -126. At 1200 the limit is 0 and they start at -75.
        EXPECT_FLOAT_EQ(limit, (1200.0f - root) * 0.5f);
        for (const char* layer : {"Aisle", "Front", "Back"}) {
            EXPECT_FLOAT_EQ(Pos(layer).x, limit - 75.0f) << layer;
            EXPECT_FLOAT_EQ(Find(layer).Transform().localScale.y, c.scaleY) << layer;
        }
    }
}

TEST_F(AisleBackgroundStage, SegmentsLieEvenlyToTheFarEndAndTheGlideTakesItsTimeWithItsChainAndSound) {
    EnterShop(kAisle);
    AisleBackground background;
    background.Start(Layers(), *world_, false);  // half the range: 200
    // Segments count from 0 and run from +200 to -200: index 1 of 2 is the far end, index 1 of 3
    // the middle at 0. The first argument scales the range, so 0.5 gives -100.
    EXPECT_FLOAT_EQ(background.SegmentX(1.0f, 1, 2), -200.0f);
    EXPECT_FLOAT_EQ(background.SegmentX(0.5f, 1, 2), -100.0f);
    EXPECT_FLOAT_EQ(background.SegmentX(1.0f, 1, 3), 0.0f);
    EXPECT_FLOAT_EQ(background.SegmentX(1.0f, 2, 3), -200.0f);

    background.GlideToSegment(1.0f, 1, 2, AisleBackground::StockingGlide, &Object("Owner"), &Sfx());
    EXPECT_TRUE(Playing("end_customer2"));
    EXPECT_TRUE(Object("Owner").Tweener().IsTweenPlaying("next"));
    // Update() returns true while the glide goes on, so the loop counts its frames. One frame of
    // tolerance covers the rounding in summing sixtieths.
    int frames = 0;
    while (background.Update(1.0f / 60.0f)) ++frames;
    EXPECT_NEAR(frames, 60, 1) << "one second";
    EXPECT_EQ(Pos("Aisle"), (Vec2{-200, 0}));
    // 200 - 75 = 125 is where Start() put the layer.
    EXPECT_FLOAT_EQ(Pos("Front").x, 125.0f) << "only the background glides";
}

}  // namespace
}  // namespace tumblewick::supermarket
