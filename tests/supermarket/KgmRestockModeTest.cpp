// Restocking through real pointer input on the drag stage: tray pictures dragged onto the gaps of
// the shelf, segment after segment, with the hint hand.
#include "src/supermarket/KgmRestockMode.h"

#include <cmath>
#include <string>
#include <vector>

#include "src/supermarket/KgmInventoryItem.h"
#include "src/supermarket/KgmRestockItem.h"
#include "tests/supermarket/SupermarketStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;

// A segment of places 20 x 20 (hit tests see 160 x 160) for these goods, 200 apart from aisle x
// `x` on, drawing `draw` gaps (all of them unless told).
std::string Segment(const std::string& name, int x, const std::vector<std::string>& goods, int draw = -1) {
    std::string places;
    for (size_t i = 0; i < goods.size(); ++i) {
        places += (i ? ", " : "") + std::string(R"({"name": ")") + name + "Place" + std::to_string(i + 1) +
                  R"(", "rect": {"pos": [)" + std::to_string(x + 200 * static_cast<int>(i)) +
                  R"(, 100], "size": [20, 20]}, "components": [{"type": "Image", "sprite": "gameplay/art/)" +
                  goods[i] + R"("}, {"type": "KgmRestockItem", "m_id": ")" + goods[i] + R"("}]})";
    }
    return R"({"name": ")" + name + R"(", "components": [{"type": "KgmRestockSegment", "m_maxItem": )" +
           std::to_string(draw < 0 ? static_cast<int>(goods.size()) : draw) + R"(}], "children": [)" +
           places + "]}";
}

// The mode on an 800 x 600 area with a 1600-wide aisle: it starts at x 325 (half its range of 400,
// less 75), so segment one's aisle x -650 is the screen x 75; segment two's 150 is the screen x 150
// once the aisle has glided on to -400. The tray's 8 pictures (40 x 40) lie along the screen's
// y 80 at x 85, 175, ... 715, clear of the edge band even when a "next" chain swells the tray.
std::string Restock(const std::vector<std::string>& one, const std::vector<std::string>& two,
                    int drawOne = -1) {
    const std::string m = "Canvas/Main/Mode";
    std::string tray;
    for (int i = 0; i < 8; ++i) {
        tray +=
            (i ? ", " : "") + std::string(R"({"name": "Tray)") + std::to_string(i) +
            R"(", "rect": {"pos": [)" + std::to_string(-315 + 90 * i) +
            R"(, 0], "size": [40, 40]}, "components": [{"type": "Image"}, {"type": "KgmInventoryItem"}]})";
    }
    std::string segments = R"(")" + m + R"(/Aisle/One")";
    if (!two.empty()) segments += R"(, ")" + m + R"(/Aisle/Two")";
    return R"([{"name": "Mode", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"},
        {"type": "KgmRestockMode", "m_bgGroup": ")" +
           m + R"(/Aisle", "m_pointer": ")" + m + R"(/Hand",
         "m_segments": [)" +
           segments + R"(], "m_toSceneOnDone": "Lobby"}],
      "children": [
        {"name": "Aisle", "rect": {"size": [1600, 600]}, "children": [)" +
           Segment("One", -650, one, drawOne) + (two.empty() ? "" : ", " + Segment("Two", 150, two)) + R"(]},
        {"name": "Tray", "rect": {"pos": [0, -220], "size": [800, 60]}, "components": [
          {"type": "TweenScale", "m_tweenData": {"m_id": "next"}, "m_type": 2, "m_scaleData": [
            {"m_scale": [1.1, 1.1], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]}],
         "children": [)" +
           tray + R"(]},
        {"name": "Hand", "rect": {"size": [40, 40], "pivot": [0.5, 0]},
         "components": [{"type": "Image"}, {"type": "KgmHandPointer"}]}]}])";
}

class Restocking : public test::SupermarketStage {
protected:
    KgmRestockMode& Mode() { return *Find("Mode").GetComponent<KgmRestockMode>(); }
    KgmInventoryItem& Tray(int i) {
        return *Find("Tray" + std::to_string(i)).GetComponent<KgmInventoryItem>();
    }
    // The tray picture of segment one (pictures 0 to 3) or two (4 to 7) showing this good.
    int PictureOf(const std::string& id, int segment) {
        for (int i = 4 * segment; i < 4 * segment + 4; ++i) {
            if (Tray(i).Id() == id) return i;
        }
        ADD_FAILURE() << "no picture of " << id;
        return 0;
    }
    // The place of segment one ("One") or two ("Two") of this good.
    std::string PlaceOf(const std::string& segment, const std::string& id) {
        for (int i = 1; i <= 4; ++i) {
            const std::string name = segment + "Place" + std::to_string(i);
            if (Find(name).GetComponent<KgmRestockItem>()->m_id == id) return name;
        }
        ADD_FAILURE() << "no place of " << id;
        return "";
    }
    Vec2 World(std::string_view name) {
        const platform::Vec3 at = Find(name).Transform().WorldPosition();
        return {at.x, at.y};
    }
    static float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // Drags the tray picture onto the place.
    void Put(int picture, const std::string& place) {
        DragTo("Tray" + std::to_string(picture), ScreenOf(place));
    }
};

const std::vector<std::string> kOne = {"apple", "pear", "plum", "fig"};
const std::vector<std::string> kTwo = {"lime", "kiwi", "apple", "pear"};

TEST_F(Restocking, TheTrayShowsEveryGapDarkAndOnlyTheSegmentInPlayInColour) {
    EnterShop(Restock(kOne, kTwo));
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Find("Tray" + std::to_string(i)).ActiveSelf()) << i;
        EXPECT_EQ(Tray(i).IsColoured(), i < 4) << i;
    }
    for (const char* place : {"OnePlace1", "OnePlace4", "TwoPlace1"}) EXPECT_FALSE(Find(place).ActiveSelf());
    EXPECT_FALSE(Find("Hand").ActiveSelf()) << "no hint before the first good is back";
    EXPECT_TRUE(Playing("items_restock"));

    const Vec2 dark = Pos("Tray5");
    DragBy(ScreenOf("Tray5"), {0, 200});
    EXPECT_EQ(Pos("Tray5"), dark) << "a dark picture does not drag";
}

TEST_F(Restocking, PlacesNotDrawnAsGapsStandInStock) {
    EnterShop(Restock(kOne, {}, 2));
    int gaps = 0;
    for (int i = 1; i <= 4; ++i) gaps += Find("OnePlace" + std::to_string(i)).ActiveSelf() ? 0 : 1;
    EXPECT_EQ(gaps, 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Find("Tray" + std::to_string(i)).ActiveSelf(), i < 2) << i;
}

TEST_F(Restocking, ThePictureLetGoOnItsGapIsPutBackAndAnyOtherDropGlidesBack) {
    EnterShop(Restock(kOne, kTwo));
    const int apple = PictureOf("apple", 0);
    const std::string picture = "Tray" + std::to_string(apple), place = PlaceOf("One", "apple");
    const Vec2 home = Pos(picture);
    for (const Vec2 drop : {ScreenOf(PlaceOf("One", "pear")), Vec2{400, 250}}) {  // a wrong gap, no gap
        DragTo(picture, drop);
        Frames(20);
        EXPECT_EQ(Pos(picture), home) << "glided back";
        EXPECT_TRUE(Find(picture).ActiveSelf());
        EXPECT_FALSE(Playing("restock"));
    }
    EXPECT_FALSE(Find(place).ActiveSelf());

    Put(apple, place);
    EXPECT_TRUE(Playing("restock"));
    EXPECT_TRUE(Find(place).ActiveSelf());
    EXPECT_FALSE(Find(picture).ActiveSelf());
    Frame();
    EXPECT_GT(Find(place).Transform().localScale.x, 1.0f) << "it twitches";
    Frames(15);
    EXPECT_FLOAT_EQ(Find(place).Transform().localScale.x, 1.0f);
}

// The gaps are filled out of the order they were drawn in (pictures 0 to 3 hold them in that
// order): the hint still starts from the picture of the gap it points at.
TEST_F(Restocking, AfterAGoodIsBackTheHandGlidesFromTheNextGapsPictureToThatGap) {
    EnterShop(Restock(kOne, kTwo));
    Put(2, PlaceOf("One", Tray(2).Id()));
    ASSERT_TRUE(Find("Hand").ActiveSelf());
    const std::string next = PlaceOf("One", Tray(0).Id());
    EXPECT_LT(Distance(World("Hand"), World("Tray0")), 15.0f) << "a frame on its way from there";
    Frames(62);
    EXPECT_LT(Distance(World("Hand"), World(next)), 0.01f);

    DragBy(ScreenOf("Tray1"), {0, 100}, false);
    EXPECT_FALSE(Find("Hand").ActiveSelf()) << "a drag hides it";
    Up(ScreenOf("Tray1") + Vec2{0, 40});
    Frames(20);
    Put(0, next);
    ASSERT_TRUE(Find("Hand").ActiveSelf());
    EXPECT_LT(Distance(World("Hand"), World("Tray1")), 15.0f);
}

TEST_F(Restocking, ASegmentDoneGlidesOnToTheNextInColourAndTheLastLeadsToTheDoneSceneAtOnce) {
    EnterShop(Restock(kOne, kTwo));
    for (int i = 0; i < 4; ++i) Put(i, PlaceOf("One", Tray(i).Id()));
    EXPECT_EQ(Mode().SegmentIdx(), 1);
    EXPECT_TRUE(Playing("end_customer2"));
    EXPECT_FALSE(Find("Hand").ActiveSelf());
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(Tray(i).IsColoured()) << i << ": an apple and a pear again too";
    Frames(5);
    EXPECT_GT(Find("Tray").Transform().localScale.x, 1.0f) << "\"next\" plays";
    Frames(25);
    EXPECT_GT(Pos("Aisle").x, -400.0f) << "half way";
    Frames(35);
    EXPECT_FLOAT_EQ(Pos("Aisle").x, -400.0f);

    for (int i = 4; i < 7; ++i) {
        Put(i, PlaceOf("Two", Tray(i).Id()));
        EXPECT_FALSE(Find("Hand").ActiveSelf()) << "no hint in segment two";
    }
    EXPECT_EQ(Scene(), "Play");
    Put(7, PlaceOf("Two", Tray(7).Id()));
    EXPECT_EQ(Scene(), "Lobby");
}

TEST_F(Restocking, TwoGapsOfOneGoodAreBothInColourAndTakeEitherPicture) {
    EnterShop(Restock({"apple", "apple", "pear", "plum"}, {}));
    std::vector<int> apples;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Tray(i).IsColoured()) << i;
        if (Tray(i).Id() == "apple") apples.push_back(i);
    }
    ASSERT_EQ(apples.size(), 2u);
    // Whichever gap each was filled for.
    Put(apples[1], "OnePlace1");
    Put(apples[0], "OnePlace2");
    EXPECT_TRUE(Find("OnePlace1").ActiveSelf());
    EXPECT_TRUE(Find("OnePlace2").ActiveSelf());
    Put(PictureOf("pear", 0), "OnePlace3");
    Put(PictureOf("plum", 0), "OnePlace4");
    EXPECT_EQ(Scene(), "Lobby");
}

}  // namespace
}  // namespace tumblewick::supermarket
