/*
 * Steps the hint hand by hand at 60 frames a second and checks its glide, rest, repeat and pulse,
 * then that hiding it drops them all. Its position and scale are read from its transform after
 * each stage.
 */
#include "src/supermarket/KgmHandPointer.h"

#include <string>

#include "tests/supermarket/SupermarketStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;

class HandPointer : public test::SupermarketStage {
protected:
    KgmHandPointer& Hand() { return *Find("Hand").GetComponent<KgmHandPointer>(); }
    float X() { return Find("Hand").Transform().WorldPosition().x; }
    // The hand's x after each of `count` steps of 1/60 s.
    std::vector<float> Steps(int count) {
        std::vector<float> xs;
        for (int i = 0; i < count; ++i) {
            Hand().UpdateHandPointer(1.0f / 60.0f);
            xs.push_back(X());
        }
        return xs;
    }
};

TEST_F(HandPointer, GlidesForItsDurationRestsAsLongJumpsBackAndRepeatsUntilHidden) {
    EnterShop(R"([{"name": "Hand", "rect": {"size": [40, 40]}, "components": [{"type": "Image"},
                   {"type": "KgmHandPointer"}]}])");
    Hand().InitHandPointer();
    EXPECT_FALSE(Find("Hand").ActiveSelf());
    // Move() puts the hand at its start at once, before any update.
    Hand().Show(true).Move({100, 200}, {160, 200}, 0.5f).Pulse();
    EXPECT_FLOAT_EQ(X(), 100.0f);
    // The 90 steps are 1.5 s: 30 of glide, 30 of rest and 30 of the next glide. Index 14 is the
    // 15th step, 0.25 s in, so half of 100 to 160 is 130.
    const std::vector<float> xs = Steps(90);
    EXPECT_NEAR(xs[14], 130.0f, 0.5f) << "half way after 0.25 s";
    EXPECT_NEAR(xs[31], 160.0f, 0.01f);
    EXPECT_NEAR(xs[58], 160.0f, 0.01f) << "resting as long as it glided";
    EXPECT_LT(xs[66], 120.0f) << "back at the start and gliding again";
    EXPECT_GT(xs[89], xs[66]);
    EXPECT_GT(Find("Hand").Transform().localScale.x, 1.0f) << "pulsing";

    Hand().Show(false);
    EXPECT_FALSE(Find("Hand").ActiveSelf());
    Hand().Show(true);
    const float at = X();
    const float scale = Find("Hand").Transform().localScale.x;
    // A whole second would show any glide or pulse still left over.
    Steps(60);
    EXPECT_FLOAT_EQ(X(), at) << "hiding dropped the glide and its timer";
    EXPECT_FLOAT_EQ(Find("Hand").Transform().localScale.x, scale) << "and the pulse";
}

}  // namespace
}  // namespace tumblewick::supermarket
