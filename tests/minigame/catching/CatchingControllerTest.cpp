// The catching game over the fixture: four kinds of item falling through a play area of
// 1280 x 720 units, a catcher at y -250 whose bag hangs 100 units to its right, steered by a finger.
#include "src/minigame/catching/CatchingController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/HitTest.h"
#include "src/minigame/catching/CatchingItemUnit.h"
#include "src/minigame/catching/CatchingUserInput.h"
#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using minigame::test::MinigameScene;
using platform::Vec2;

constexpr const char* kCatcher = "Canvas/Main/Area/Catcher";
constexpr const char* kBag = "Canvas/Main/Area/Catcher/Bag";

class Catching : public MinigameScene {
protected:
    void SetUp() override { world_.Start("Catching"); }

    CatchingController& Controller() { return world_.Get<CatchingController>("Controller"); }
    platform::RectTransform& Catcher() { return world_.Find(kCatcher).Transform(); }
    platform::RectTransform& Bag() { return world_.Find(kBag).Transform(); }
    int Falling() {
        const auto& items = Controller().Items();
        return static_cast<int>(
            std::count_if(items.begin(), items.end(), [](auto* i) { return i->IsMoving(); }));
    }
    std::string Anim() { return Controller().m_animEv->GetCurrentAnim(); }

    void StartPlaying() {
        world_.Tap("Canvas/Start/TapStart");
        for (int i = 0; i < 400 && !Controller().IsPlaying(); ++i) world_.Frame();
        ASSERT_TRUE(Controller().IsPlaying());
    }
    // Bag so high that every item is below it from its drop on: nothing is caught.
    void LiftTheBag() { Bag().anchoredPosition.y = 2000.0f; }
    // An item whose lower edge is `above` units over the bag's level, `aside` units to its side.
    CatchingItemUnit& DropAtBag(size_t index, float above, float aside, float speed = 0.0f) {
        CatchingItemUnit& item = *Controller().Items()[index];
        const Vec2 bag = Catcher().anchoredPosition + Bag().anchoredPosition;
        item.Spawn(Controller().m_itemSprites[0], {0, 0}, speed);
        item.SetPos({bag.x + aside, bag.y + above + item.RT().Size().y * 0.5f});
        return item;
    }
};

TEST_F(Catching, EachKindIsOneFallingItemAndADropWhileAllFallIsSkipped) {
    ASSERT_EQ(Controller().Items().size(), 4u);
    EXPECT_EQ(world_.Find("Canvas/Main/Area/items3").Name(), "items3");
    LiftTheBag();
    StartPlaying();
    EXPECT_EQ(Falling(), 1) << "the first drop comes with the start";
    int most = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        world_.Frame();
        most = std::max(most, Falling());
    }
    EXPECT_EQ(most, 4);
    EXPECT_EQ(Falling(), 4) << "the drop at 3.6 s found none idle";
    // The first item out of the area drops again only at the next 0.9 s step, not at once.
    int freedAt = -1;
    int droppedAt = -1;
    for (int frame = 0; frame < 10 * 60 && droppedAt < 0; ++frame) {
        const int before = Falling();
        world_.Frame();
        if (Falling() < before && freedAt < 0) freedAt = frame;
        // Another item may leave before then: the drop is the first rise in the count.
        if (freedAt >= 0 && Falling() > before) droppedAt = frame;
    }
    ASSERT_GE(freedAt, 0);
    ASSERT_GE(droppedAt, 0);
    EXPECT_GT(droppedAt, freedAt);
    EXPECT_LE(droppedAt - freedAt, 55);
}

TEST_F(Catching, AFingerSteersTheCatcherExceptInTheTopRowsAndItStopsExactlyOnItsAim) {
    LiftTheBag();
    StartPlaying();
    world_.Down({900, 720 - 100});
    world_.Seconds(0.5f);
    EXPECT_EQ(Catcher().anchoredPosition.x, 0.0f);
    world_.Move({900, 200});
    world_.Seconds(0.5f);
    EXPECT_EQ(Controller().SubjectMoveTarget(), 900 - 640 - 100.0f);
    EXPECT_EQ(Catcher().anchoredPosition.x, 160.0f);
    world_.Up({900, 200});
    world_.Frame();
    world_.Down({300, 150});
    world_.Seconds(0.5f);
    EXPECT_EQ(Catcher().anchoredPosition.x, 300 - 640 - 100.0f);
    world_.Up({300, 150});
}

TEST_F(Catching, ACatcherAimedBeyondItsRangeStaysAtItsLastPlaceInside) {
    LiftTheBag();
    StartPlaying();
    const float half = Controller().SubjectMoveWidthArea() * 0.5f;
    EXPECT_EQ(half, (1280 - 100) * 0.5f);
    for (const float aim : {5000.0f, -5000.0f}) {
        Controller().SetSubjectTarget(aim);
        float farthest = 0.0f;
        for (int i = 0; i < 90; ++i) {
            world_.Frame();
            farthest = std::max(farthest, std::abs(Catcher().anchoredPosition.x));
        }
        EXPECT_LE(farthest, half);
        EXPECT_GT(std::abs(Catcher().anchoredPosition.x), half - 1200.0f / 60.0f);
    }
}

TEST_F(Catching, AnItemAtTheBagIsCaughtForItsScoreWithASoundAndAHop) {
    StartPlaying();
    world_.Frame();
    for (CatchingItemUnit* item : Controller().Items()) item->HideItem();
    CatchingItemUnit& item = DropAtBag(0, 5.0f, 30.0f);
    const platform::Vec2 caughtAt = item.RT().WorldPosition().xy();
    world_.Frame();
    EXPECT_FALSE(item.IsMoving());
    EXPECT_EQ(Controller().ScorePoint(), 10);
    EXPECT_EQ(world_.SoundStarts("cling"), 1);
    const std::vector<Vec2> sparkles = world_.EffectsPlaying("collide");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_NEAR(sparkles[0].x, caughtAt.x, 0.05f);
    EXPECT_NEAR(sparkles[0].y, caughtAt.y, 0.05f);
    EXPECT_EQ(Anim(), "Animation_HappyBag");
}

TEST_F(Catching, ACatchWhileTheCatcherIsNotIdleScoresWithoutRestartingItsHop) {
    StartPlaying();
    world_.Frame();
    for (CatchingItemUnit* item : Controller().Items()) item->HideItem();
    DropAtBag(0, 5.0f, 0.0f);
    world_.Frame();
    ASSERT_EQ(Anim(), "Animation_HappyBag");
    world_.Seconds(0.4f);
    for (CatchingItemUnit* item : Controller().Items()) item->HideItem();
    DropAtBag(1, 5.0f, 0.0f);
    world_.Frame();
    EXPECT_EQ(Controller().ScorePoint(), 20);
    // The hop of a second lasts from the first catch: started again, it would still play.
    world_.Seconds(0.85f);
    EXPECT_EQ(Anim(), "Animation_IdleBag");
}

TEST_F(Catching, AnItemPastTheBagTurnsFaintAndCannotBeCaughtEvenWithTheBagUnderIt) {
    StartPlaying();
    world_.Frame();
    for (CatchingItemUnit* item : Controller().Items()) item->HideItem();
    CatchingItemUnit& item = DropAtBag(0, 10.0f, 400.0f, 120.0f);
    world_.Seconds(0.3f);
    EXPECT_FLOAT_EQ(item.GetAlpha(), CatchingItemUnit::PassedAlpha);
    Controller().SetSubjectTarget(item.RT().anchoredPosition.x - 100.0f);
    world_.Seconds(0.5f);
    EXPECT_NEAR(Bag().WorldPosition().x, item.RT().WorldPosition().x, 0.01f);
    EXPECT_TRUE(item.IsMoving());
    EXPECT_FLOAT_EQ(item.GetAlpha(), CatchingItemUnit::PassedAlpha);
    EXPECT_EQ(Controller().ScorePoint(), 0);
}

TEST_F(Catching, NothingFallsMovesOrDropsWhilePaused) {
    StartPlaying();
    world_.Seconds(1.0f);
    // The catcher on its way to the finger's aim when the game pauses.
    world_.Down({900, 200});
    world_.Frame();
    world_.Up({900, 200});
    world_.Frame();
    world_.Tap("Canvas/Bar/Pause");
    ASSERT_TRUE(Controller().IsPaused());
    std::vector<float> heights;
    for (const CatchingItemUnit* item : Controller().Items())
        heights.push_back(item->RT().anchoredPosition.y);
    const float x = Catcher().anchoredPosition.x;
    ASSERT_LT(x, 160.0f);
    const int falling = Falling();
    world_.Seconds(2.0f);
    for (size_t i = 0; i < heights.size(); ++i)
        EXPECT_EQ(Controller().Items()[i]->RT().anchoredPosition.y, heights[i]);
    EXPECT_EQ(Catcher().anchoredPosition.x, x);
    EXPECT_EQ(Falling(), falling);
}

// The catch test as first described, mixing spaces: world positions taken to the screen and into
// the play area, the item's point lowered by half its height, then both read as screen pixels
// back into the world.
struct Reference {
    bool passed;
    bool caught;
};
Reference MixedSpaces(const platform::Camera& camera, const platform::RectTransform& area,
                      const CatchingItemUnit& item, const platform::RectTransform& bag) {
    const Vec2 itemWorld = item.RT().WorldPosition().xy();
    const Vec2 bagWorld = bag.WorldPosition().xy();
    Vec2 itemLocal = *platform::ScreenPointToLocal(area, camera.WorldToScreen(itemWorld));
    const Vec2 bagLocal = *platform::ScreenPointToLocal(area, camera.WorldToScreen(bagWorld));
    itemLocal.y -= item.RT().Size().y * 0.5f;
    const Vec2 i = camera.ScreenToWorld(itemLocal);
    const Vec2 b = camera.ScreenToWorld(bagLocal);
    const bool passed = i.y < b.y;
    return {passed, !passed && i.y < b.y + 0.3f && std::abs(itemWorld.x - bagWorld.x) <= 2.0f};
}

TEST_F(Catching, TheCatchTestInWorldUnitsMatchesTheMixedSpacesUnderTheScenesCamera) {
    StartPlaying();
    world_.Frame();
    const auto& camera = world_.Get<platform::Camera>("Camera");
    const platform::RectTransform& area = world_.Find("Canvas/Main/Area").Transform();
    int caught = 0;
    int passed = 0;
    // Edges on either side of the bag's level and of 0.3 above it (21.6 units), and sideways on
    // either side of 2 world units (144 units); never exactly on a threshold.
    for (const float above : {-30.5f, -0.5f, 0.5f, 10.5f, 21.1f, 22.1f, 40.5f}) {
        for (const float aside : {-300.5f, -144.5f, -143.5f, 0.5f, 100.5f, 143.5f, 144.5f}) {
            for (CatchingItemUnit* item : Controller().Items()) item->HideItem();
            CatchingItemUnit& item = DropAtBag(0, above, aside);
            const Reference expected = MixedSpaces(camera, area, item, Bag());
            const int score = Controller().ScorePoint();
            item.UpdateCatchingItem(0.0f, Bag());
            SCOPED_TRACE(testing::Message() << "edge " << above << " above, " << aside << " aside");
            EXPECT_EQ(Controller().ScorePoint() > score, expected.caught);
            EXPECT_EQ(item.IsMoving() && item.GetAlpha() < 1.0f, expected.passed);
            caught += expected.caught;
            passed += expected.passed;
        }
    }
    EXPECT_GT(caught, 0);
    EXPECT_GT(passed, 0);
}

TEST_F(Catching, ReplayStartsTheSceneOverWithTheBestKept) {
    StartPlaying();
    Controller().AddScore(30);
    Controller().EndGame();
    EXPECT_EQ(Anim(), "Animation_HappyBag2");
    EXPECT_NE(world_.DataFile(minigame::PtdMinigamePersister::FileName)
                  .find(R"({"minigameId":"catching","highScore":30})"),
              std::string::npos);
    world_.Seconds(0.6f);
    world_.Tap("Canvas/End/Card/Replay");
    EXPECT_EQ(world_.Scene(), "Catching");
    EXPECT_TRUE(world_.Shown("Canvas/Start/TapStart"));
    EXPECT_FALSE(world_.Shown("Canvas/End"));
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Best"), "30");
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Score"), "0");
}

}  // namespace
}  // namespace tumblewick::posyvale::test
