// The diving fixture's bubbles: five copies of a 40-unit template, starting in the lower half of
// the screen (1280 x 360 units) and carried by the near layer's halves, which scroll while playing.
#include "src/minigame/diving/BubbleController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/minigame/diving/Bubble.h"
#include "src/minigame/diving/DivingController.h"
#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using minigame::test::MinigameScene;
using minigame::test::MinigameWorld;
using platform::Vec2;

constexpr float kLayerSpeed = 150.0f;  // the near layer's, units per second

class Bubbles : public MinigameScene {
protected:
    BubbleController& Controller() { return world_.Get<BubbleController>("Canvas/Bubbles"); }
    int Up() {
        const auto& bubbles = Controller().Bubbles();
        return static_cast<int>(
            std::count_if(bubbles.begin(), bubbles.end(), [](Bubble* b) { return b->IsActive(); }));
    }
    // Where the object is in the space of another, in canvas units.
    Vec2 In(const platform::SceneObject& object, std::string_view space) {
        const platform::Vec3 w = object.Transform().WorldPosition();
        return world_.Find(space).Transform().WorldToLocal()->Apply(Vec2{w.x, w.y});
    }
    void StartPlaying() {
        world_.Tap("Canvas/Start/TapStart");
        auto& game = world_.Get<DivingController>("Controller");
        for (int i = 0; i < 400 && !game.IsPlaying(); ++i) world_.Frame();
        ASSERT_TRUE(game.IsPlaying());
        world_.Find("Canvas/Diver").Transform().anchoredPosition.y = -1000.0f;  // nothing ends the game
    }
};

TEST_F(Bubbles, AtMostTheTotalAreUpWhateverTheGamesState) {
    world_.Start("Diving");
    ASSERT_EQ(Controller().Bubbles().size(), 5u);
    EXPECT_EQ(world_.Find("Canvas/Bubbles/bubble4").Name(), "bubble4");
    int most = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world_.Frame();
        most = std::max(most, Up());
    }
    EXPECT_EQ(most, 5) << "before the game starts too";
}

TEST_F(Bubbles, EachNextBubbleComesAfterNoneToThreeTenthsOfASecond) {
    world_.EditComponent("Diving", "Canvas/Bubbles", "BubbleController",
                         [](platform::Json& c) { c["m_total"] = 200; });
    world_.Start("Diving");
    std::vector<int> gaps;
    int sinceShow = 0;
    std::vector<bool> wasUp(Controller().Bubbles().size(), false);
    // About sixty waits, each none with one chance in four: a run without one is a chance in 10^7.
    for (int frame = 0; frame < 10 * 60; ++frame) {
        world_.Frame();
        ++sinceShow;
        bool shown = false;
        for (size_t i = 0; i < wasUp.size(); ++i) {
            const bool up = Controller().Bubbles()[i]->IsActive();
            shown = shown || (up && !wasUp[i]);
            wasUp[i] = up;
        }
        if (!shown) continue;
        gaps.push_back(sinceShow);
        sinceShow = 0;
    }
    ASSERT_GT(gaps.size(), 40u);
    gaps.erase(gaps.begin());  // the first counts from the scene's start
    EXPECT_EQ(*std::min_element(gaps.begin(), gaps.end()), 1) << "a wait of none: the very next frame";
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 19) << "0.3 s and the frame it runs out in";
}

TEST_F(Bubbles, ABubbleUnderAScrollingLayerKeepsItsRiseAndStartsAgainInItsArea) {
    world_.Start("Diving");
    StartPlaying();
    world_.Seconds(2.0f);  // the layer has scrolled away from where the bubbles start
    for (Bubble* b : Controller().Bubbles()) b->Reset();  // every one hidden: the next shown starts now
    Bubble* bubble = nullptr;
    for (int i = 0; i < 60 && !bubble; ++i) {
        world_.Frame();
        for (Bubble* b : Controller().Bubbles())
            if (b->IsActive()) bubble = b;
    }
    ASSERT_NE(bubble, nullptr);
    const platform::SceneObject& layer = *bubble->Object()->Parent();
    EXPECT_TRUE(layer.Name() == "Half1" || layer.Name() == "Half2");
    EXPECT_EQ(layer.Parent()->Name(), "Near");

    // Where it started, in the screen's units: it has had at most one frame of its rise.
    const Vec2 start = In(*bubble->Object(), "Canvas") - bubble->Travelled();
    const float target = bubble->TargetY();
    int frames = 0;
    float lastRise = 0.0f;
    while (bubble->IsActive() && frames < 10 * 60) {
        const Vec2 moved = In(*bubble->Object(), "Canvas") - start;
        lastRise = moved.y;
        const float seconds = MinigameWorld::FrameSeconds * static_cast<float>(frames + 1);
        EXPECT_NEAR(moved.x, -kLayerSpeed * seconds, 20.0f + 20.0f * seconds)
            << "it drifts with its layer, swaying";
        world_.Frame();
        ++frames;
    }
    ASSERT_FALSE(bubble->IsActive());
    EXPECT_LT(lastRise, target);
    EXPECT_GT(lastRise, target - 250.0f * MinigameWorld::FrameSeconds)
        << "it rose its height, then started again";

    const Vec2 inArea = In(*bubble->Object(), "Canvas/BubbleArea");
    EXPECT_LT(std::abs(inArea.x), 640.0f);
    EXPECT_LT(std::abs(inArea.y), 180.0f) << "back in its area, though its layer scrolled on";
}

}  // namespace
}  // namespace tumblewick::posyvale::test
