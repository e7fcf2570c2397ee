// Sorting out rotten food through real pointer input on the drag stage: pulsing goods dragged into
// the bin, segment after segment, with the hint hand.
#include "src/supermarket/KgmRottenMode.h"

#include <cmath>
#include <string>
#include <vector>

#include "src/supermarket/KgmRottenItem.h"
#include "tests/supermarket/SupermarketStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;

// A segment of `count` candidates 40 x 40, 200 apart from aisle x `x` on, drawing `draw`.
std::string Segment(const std::string& name, int x, int count, int draw) {
    // The generated names, such as "OneRotten1", count from 1 in the order of the aisle. Shown()
    // and the tests rebuild them by the same pattern, so the two must change together.
    std::string goods;
    for (int i = 0; i < count; ++i) {
        goods +=
            (i ? ", " : "") + std::string(R"({"name": ")") + name + "Rotten" + std::to_string(i + 1) +
            R"(", "rect": {"pos": [)" + std::to_string(x + 200 * i) +
            R"(, 100], "size": [40, 40]}, "components": [{"type": "Image"}, {"type": "KgmRottenItem"}]})";
    }
    // `draw` is passed on as it is, even when it exceeds `count`; the first segment relies on that
    // to ask for more goods than there are candidates.
    return R"({"name": ")" + name + R"(", "components": [{"type": "KgmRottenSegment", "m_maxItem": )" +
           std::to_string(draw) + R"(}], "children": [)" + goods + "]}";
}

// The mode on an 800 x 600 area with a 1600-wide aisle, as in the restocking tests: segment one's
// goods from the screen x 75, segment two's from 150 once the aisle has glided to -400, all on the
// screen's y 400. Segment one draws 5 of its 3 candidates, segment two 2 of 4. The bin (120 x 120)
// is at the screen point (720, 80), with a "next" chain; a home button at (60, 540) leads to "Lobby".
std::string Rotten(const std::string& done = "Lobby", bool twoSegments = true) {
    const std::string m = "Canvas/Main/Mode";
    // The list of segment paths and the "children" of the aisle below both depend on
    // `twoSegments`. They have to agree, or the mode would be given a path to a segment that is
    // not in the scene.
    std::string segments = R"(")" + m + R"(/Aisle/One")";
    if (twoSegments) segments += R"(, ")" + m + R"(/Aisle/Two")";
    return R"([{"name": "Mode", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"},
        {"type": "KgmRottenMode", "m_bgGroup": ")" +
           m + R"(/Aisle", "m_trashArea": ")" + m + R"(/Bin",
         "m_handPointer": ")" +
           m + R"(/Hand", "m_segments": [)" + segments + R"(], "m_toSceneOnDone": ")" + done +
           R"("}],
      "children": [
        {"name": "Aisle", "rect": {"size": [1600, 600]}, "children": [)" +
           Segment("One", -650, 3, 5) + (twoSegments ? ", " + Segment("Two", 150, 4, 2) : "") + R"(]},
        {"name": "Bin", "rect": {"anchors": [1, 0], "pos": [-80, 80], "size": [120, 120]}, "components": [
          {"type": "Image"}, {"type": "TweenScale", "m_tweenData": {"m_id": "next"}, "m_type": 2, "m_scaleData": [
            {"m_scale": [1.1, 1.1], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]}]},
        {"name": "Hand", "rect": {"size": [40, 40], "pivot": [0.5, 0]},
         "components": [{"type": "Image"}, {"type": "KgmHandPointer"}]}]},
      {"name": "Home", "rect": {"pos": [-340, 240], "size": [80, 80]}, "components": [
        {"type": "Image"}, {"type": "PtdObject"},
        {"type": "PtdNavigatorScene", "m_navSceneEvs": [{"m_type": 0, "m_eventId": "go_lobby", "m_sceneId": "Lobby"}]},
        {"type": "Button", "onClick": [{"target": "Canvas/Main/Home", "method": "PtdNavigatorScene.Send",
                                       "text": "go_lobby"}]}]}])";
}

class Sorting : public test::SupermarketStage {
protected:
    // The named object must carry a KgmRottenItem, because the pointer is dereferenced without a
    // check.
    KgmRottenItem& Good(const std::string& name) { return *Find(name).GetComponent<KgmRottenItem>(); }
    // Hand, goods and bin hang under different parents, so their anchored positions cannot be
    // compared with one another; world positions can. The depth is dropped.
    Vec2 World(std::string_view name) {
        const platform::Vec3 at = Find(name).Transform().WorldPosition();
        return {at.x, at.y};
    }
    static float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // The names of the segment's goods that are shown.
    std::vector<std::string> Shown(const std::string& segment, int count) {
        // Reads the object's own active flag, not that of its parents. A good can therefore count
        // as shown while its segment is hidden, so tests look at the second segment only after it
        // has appeared.
        std::vector<std::string> shown;
        for (int i = 1; i <= count; ++i) {
            const std::string name = segment + "Rotten" + std::to_string(i);
            if (Find(name).ActiveSelf()) shown.push_back(name);
        }
        return shown;
    }
    void Trash(const std::string& good) { DragTo(good, ScreenOf("Bin")); }
    // Whether the hand is within a frame's glide of one of these goods.
    bool HandAtOneOf(const std::vector<std::string>& goods) {
        for (const std::string& good : goods) {
            if (Distance(World("Hand"), World(good)) < 15.0f) return true;
        }
        return false;
    }
};

// Asking for 5 of 3 candidates shows the whole segment, so the goods are known by name despite the
// random draw. The hand is compared with the whole list, not with one fixed good.
TEST_F(Sorting, AtStartTheDrawnGoodsPulseAndTheHandPointsFromTheFirstToTheBin) {
    EnterShop(Rotten());
    const std::vector<std::string> shown = Shown("One", 3);
    EXPECT_EQ(shown.size(), 3u) << "5 asked of 3 candidates: all 3";
    EXPECT_FALSE(Find("Two").ActiveSelf());
    for (const std::string& good : shown) EXPECT_TRUE(Good(good).IsPulsing()) << good;
    EXPECT_TRUE(Playing("expired_food"));
    ASSERT_TRUE(Find("Hand").ActiveSelf());
    EXPECT_TRUE(HandAtOneOf(shown));
    Frames(15);
    EXPECT_GT(Find("OneRotten1").Transform().localScale.x, 1.0f);
    // With the 15 frames above this makes 62, just past the 61 or so that a one-second glide takes
    // in the segment test below, so the hand has reached the bin.
    Frames(47);
    EXPECT_LT(Distance(World("Hand"), World("Bin")), 0.01f);
}

TEST_F(Sorting, ADragHidesTheHandAndStopsThePulseAndAMissGlidesBackStill) {
    EnterShop(Rotten());
    // Lets the pulse move the scale away from 1 first; otherwise the check for exactly 1 after the
    // grab would prove little.
    Frames(10);
    const Vec2 start = Pos("OneRotten2");
    // The final false keeps the pointer down, so the state in mid-drag can be checked before Up()
    // lets go.
    DragBy(ScreenOf("OneRotten2"), {100, 0}, false);
    EXPECT_FALSE(Find("Hand").ActiveSelf());
    EXPECT_FALSE(Good("OneRotten2").IsPulsing());
    EXPECT_FLOAT_EQ(Find("OneRotten2").Transform().localScale.x, 1.0f);
    // Lets go where the good is now, still on the goods' row at y 400 and far from the bin at
    // (720, 80), which makes it a miss.
    Up(ScreenOf("OneRotten2"));
    Frames(20);
    EXPECT_EQ(Pos("OneRotten2"), start) << "glided back";
    EXPECT_FALSE(Good("OneRotten2").IsPulsing());
    EXPECT_FLOAT_EQ(Find("OneRotten2").Transform().localScale.x, 1.0f);
    EXPECT_FALSE(Playing("item_drop"));
}

TEST_F(Sorting, AGoodDroppedOnTheBinGoesInShrinksAndTakesNoMoreTouches) {
    EnterShop(Rotten());
    Trash("OneRotten1");
    EXPECT_TRUE(Playing("item_drop"));
    EXPECT_EQ(ParentName("OneRotten1"), "Bin");
    // Two goods are left and either may be next, so both are accepted.
    EXPECT_TRUE(HandAtOneOf({"OneRotten2", "OneRotten3"})) << "pointing at the next";
    Frames(20);
    EXPECT_EQ(Pos("OneRotten1"), (Vec2{0, 50}));
    EXPECT_FLOAT_EQ(Find("OneRotten1").Transform().localScale.x, 0.0f);
    EXPECT_FALSE(Good("OneRotten1").IsDraggable());
    // Presses where the shrunken good now lies, 50 above the bin's centre, and pulls left. Parent
    // and position must stay as they were, which shows that the good was not picked up again.
    DragBy(ScreenOf("Bin") + Vec2{0, 50}, {-300, 0});
    EXPECT_EQ(ParentName("OneRotten1"), "Bin");
    EXPECT_EQ(Pos("OneRotten1"), (Vec2{0, 50}));
}

TEST_F(Sorting, AfterASegmentTheNextShowsTheHandReturnsOnceTheAisleStopsAndTheLastLeadsOnAtOnce) {
    EnterShop(Rotten());
    for (const char* good : {"OneRotten1", "OneRotten2", "OneRotten3"}) Trash(good);
    EXPECT_TRUE(Find("Two").ActiveSelf());
    EXPECT_TRUE(Playing("end_customer2"));
    EXPECT_FALSE(Find("Hand").ActiveSelf());
    Frames(5);
    EXPECT_GT(Find("Bin").Transform().localScale.x, 1.0f) << "\"next\" plays";
    // Starts at 5 because five frames have already run since the last drop, so the count covers
    // the whole glide. The bound of 90 ends the loop even if the hand stays away.
    int frames = 5;
    for (; frames < 90 && !Find("Hand").ActiveSelf(); ++frames) Frame();
    EXPECT_NEAR(frames, 61, 1) << "back when the one-second glide is over";
    EXPECT_FLOAT_EQ(Pos("Aisle").x, -400.0f);
    const std::vector<std::string> shown = Shown("Two", 4);
    // Stops the test here on a wrong count, since shown[0] and shown[1] are read below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(HandAtOneOf(shown));

    Trash(shown[0]);
    EXPECT_EQ(Scene(), "Play");
    // No frame is run between this drop and the check, so the scene has to change with the drop
    // itself.
    Trash(shown[1]);
    EXPECT_EQ(Scene(), "Lobby");
}

TEST_F(Sorting, ADoneSceneThatCannotBeLoadedIsLoggedAndHomeStillLeads) {
    test::ShopExtras extras;
    // The text is not valid JSON, so the scene is known by name but fails to load.
    extras.scenes = {{"Broken", "{ not a scene"}};
    // With a single segment, its third good is already the last one and triggers the scene change.
    EnterShop(Rotten("Broken", false), extras);
    for (const char* good : {"OneRotten1", "OneRotten2", "OneRotten3"}) Trash(good);
    Frame();
    EXPECT_EQ(Scene(), "Play");
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "scene \"Broken\" could not be loaded"));
    // The centre of the home button: 400 - 340 = 60 and 300 + 240 = 540. It lies outside the
    // mode's object and has to work after the failed load.
    Down({60, 540});
    Up({60, 540});
    Frame();
    EXPECT_EQ(Scene(), "Lobby");
}

}  // namespace
}  // namespace tumblewick::supermarket
