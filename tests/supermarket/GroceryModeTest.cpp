// The shopping scenes and the lobby through real pointer input, on the drag tests' stage: an
// 800 x 600 overlay canvas whose centre (0, 0) is the screen point (400, 300).
#include <string>

#include "src/core/QrvEngine.h"
#include "src/pretend/components/PtdDraggable.h"
#include "src/supermarket/KgmGroceryModeBase.h"
#include "src/supermarket/KgmListShop.h"
#include "src/supermarket/KgmSystem.h"
#include "tests/pretend/components/DragStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;
using quorvane::pretend::test::DragStage;

const char* const kFruit = R"({"name": "fruit", "components": [{"type": "KgmAisleData", "Id": "fruit",
    "GroceryItems": [{"Id": "apple", "Sprite": "gameplay/art/apple", "Price": 120},
                     {"Id": "pear", "Sprite": "gameplay/art/pear", "Price": 110},
                     {"Id": "plum", "Sprite": "gameplay/art/plum", "Price": 90},
                     {"Id": "fig", "Sprite": "gameplay/art/fig", "Price": 80},
                     {"Id": "lime", "Sprite": "gameplay/art/lime", "Price": 70},
                     {"Id": "kiwi", "Sprite": "gameplay/art/kiwi", "Price": 60}]}]})";

// A rack of 20 x 20 goods (hit tests see 160 x 160) at (x, 100) of the 1200-wide aisle.
std::string Rack(const std::string& name, const std::string& path, int x, const std::string& good) {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 100], "size": [60, 60]}, "components": [{"type": "KgmGroceryRack", "m_template": ")" + path +
           "/" + name + R"(/Item", "m_id": ")" + good +
           R"("}], "children": [{"name": "Item", "rect": {"size": [20, 20]},
           "components": [{"type": "Image"}, {"type": "KgmGroceryItem"}]}]})";
}

// The mode on an 800 x 600 area; its aisle starts at x 125 (half its scroll range of 200, less 75),
// so aisle x maps to screen x 525 + x. The cart is at the screen point (300, 100).
std::string Mode(const std::string& type, const std::string& fields, const std::string& aisleChildren,
                 const std::string& more = "") {
    const std::string m = "Canvas/Main/Mode";
    return R"([{"name": "Mode", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"}, {"type": ")" +
           type + R"(", "m_bgGroup": ")" + m + R"(/Aisle", "m_dragLayer": ")" + m + R"(/Drag", "m_cart": ")" +
           m + R"(/Shopper/Cart", "m_textItemLeft": ")" + m + R"(/Caption", "m_aisleId": "fruit",
           "m_animationEvent": ")" +
           m + R"(/Shopper")" + fields + R"(}], "children": [
      {"name": "Aisle", "rect": {"size": [1200, 600]}, "children": [)" +
           aisleChildren + R"(]},
      {"name": "Shopper", "rect": {"anchors": [0, 0], "pos": [100, 100], "size": [100, 100]}, "components": [
        {"type": "AnimEvents"}, {"type": "PtdObject"}, {"type": "PtdAnimationEvent", "m_animationProperties": [
          {"m_animName": "Animation_GetItemSupermarket", "m_isOneTimeAnim": true}]}, {"type": "KmgCustomerMover"}],
       "children": [{"name": "Cart", "rect": {"pos": [200, 0], "size": [100, 100]}}]},
      {"name": "Caption", "components": [{"type": "Text"}]},
      {"name": "Back", "components": [{"type": "Image"}], "rect": {"anchors": [1, 1], "pos": [-200, -60], "size": [80, 80]},
       "children": [{"name": "Arrow", "rect": {"size": [80, 80]}, "components": [{"type": "Image"},
         {"type": "KgmGroceryArrow", "m_isBackwards": true}]}]},
      {"name": "Forward", "components": [{"type": "Image"}], "rect": {"anchors": [1, 1], "pos": [-60, -60], "size": [80, 80]},
       "children": [{"name": "Arrow", "rect": {"size": [80, 80]}, "components": [{"type": "Image"},
         {"type": "KgmGroceryArrow"}]}]},
      {"name": "Drag"})" +
           more + R"(]}])";
}

const char* const kEmptyScene = R"({"objects": []})";

class GroceryMode : public DragStage {
protected:
    void EnterMode(const std::string& objects, Vec2 screen = {800, 600}) {
        StageContent stage;
        stage.systems = {"systems/KgmSystem"};
        stage.templates = {{"aisledata/fruit", kFruit}};
        stage.scenes = {{"Scanner", kEmptyScene}, {"Cashier", kEmptyScene}, {"Map", kEmptyScene}};
        stage.screen = screen;
        Enter(objects, stage);
    }
    KgmSystem& System() { return *quorvane::core::QrvEngine::Instance()->GetSystem<KgmSystem>(); }
    KgmGroceryModeBase& ModeOf() { return *Find("Mode").GetComponent<KgmGroceryModeBase>(); }
    std::string Caption() { return Find("Caption").GetComponent<platform::Text>()->text; }
    // From a good at screen (x, 400) onto the cart at (300, 100), or far off to (700, 500).
    void Cart(float x) { DragBy({x, 400}, Vec2{300, 100} - Vec2{x, 400}); }
    void Miss(float x) { DragBy({x, 400}, Vec2{700, 500} - Vec2{x, 400}); }
    std::string Scene() { return world_->ActiveSceneName(); }
};

const std::string kTwoRacks = Rack("Rack1", "Canvas/Main/Mode/Aisle", -300, "apple") + ", " +
                              Rack("Rack2", "Canvas/Main/Mode/Aisle", -100, "pear");

TEST_F(GroceryMode, AFixedCountCountsDownGoodsGoBackUntilDoneThenTheNextSceneFollows) {
    EnterMode(Mode("KgmGroceryMode", R"(, "m_maxItem": 2, "m_postGroceryMode": 1)", kTwoRacks));
    EXPECT_EQ(Caption(), "Drag 2 items into your basket");
    ASSERT_EQ(Find("Rack1").ChildCount(), 2u) << "a rack holds m_maxItem goods";

    Miss(225);
    Frames(20);
    EXPECT_EQ(Caption(), "Drag 2 items into your basket");
    EXPECT_EQ(ParentName("Item"), "Rack1");
    EXPECT_EQ(Pos("Item"), (Vec2{0, 0})) << "glided back to its place";

    Cart(225);
    EXPECT_EQ(Caption(), "Drag 1 items into your basket");
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 1);
    Cart(425);
    EXPECT_EQ(Caption(), "Well Done!");

    Cart(425);  // done: the rack's other good stays
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 2);
    Frames(140);
    EXPECT_EQ(Scene(), "Play");
    Frames(20);
    EXPECT_EQ(Scene(), "Cashier");
    EXPECT_EQ(System().SelectedAisle(), "fruit");
}

TEST_F(GroceryMode, HoldingAnArrowScrollsTheAisleToItsEndThenWalksTheShopperAndBack) {
    EnterMode(Mode("KgmGroceryMode", R"(, "m_maxItem": 1)", kTwoRacks));
    const Vec2 forward{740, 540};
    Down(forward);
    Frames(120);  // 2 s: 500 units, more than the aisle's 325 to its end
    EXPECT_GT(Pos("Aisle").x, -ModeOf().MoveLimitX());
    EXPECT_GT(Pos("Shopper").x, 100.0f);
    Frames(300);
    EXPECT_FLOAT_EQ(Pos("Shopper").x, 600.0f) << "800 - 200";
    Up(forward);

    const float aisleAtEnd = Pos("Aisle").x;
    const Vec2 back{600, 540};
    Down(back);
    Frames(30);
    EXPECT_FLOAT_EQ(Pos("Aisle").x, aisleAtEnd) << "the shopper walks back first";
    EXPECT_EQ(Find("Back").GetComponent<platform::Image>()->color, (platform::Color{1, 1, 0.5f, 1}));
    Frames(200);
    EXPECT_FLOAT_EQ(Pos("Shopper").x, 100.0f);
    EXPECT_GT(Pos("Aisle").x, aisleAtEnd);
    Up(back);
    EXPECT_EQ(Find("Back").GetComponent<platform::Image>()->color, (platform::Color{1, 1, 1, 1}));
}

TEST_F(GroceryMode, TheAisleIsSquashedOnlyOnScreensWiderThanTwoToOne) {
    for (const auto& [screen, squashed] :
         {std::pair{Vec2{1302, 600}, true}, std::pair{Vec2{1200, 600}, false}}) {
        EnterMode(Mode("KgmGroceryMode", "", kTwoRacks), screen);
        EXPECT_FLOAT_EQ(Find("Aisle").Transform().localScale.y, squashed ? 0.9f : 1.0f) << screen.x;
    }
}

TEST_F(GroceryMode, ALaneAsksForWhatItLacksAndTheMapsFifteenthGoodLeadsToTheCashier) {
    EnterMode(Mode("KgmIncrementalMode", R"(, "m_maxItem": 5)", kTwoRacks));
    IncrementalMapData map("Map");
    map.AisleIds = {"fruit", "veg"};
    System().SelectedIncrementalMap(map);
    for (int i = 0; i < 3; ++i) System().AddCurrentGrocery("fruit", "apple");
    for (int i = 0; i < 11; ++i) System().AddCurrentGrocery("veg", "corn");
    world_->LoadScene("Play");
    Frame();
    EXPECT_EQ(Caption(), "Drag 2 items into your basket");
    Cart(225);
    EXPECT_EQ(Caption(), "Drag 1 items into your basket");
    Frames(160);
    EXPECT_EQ(Scene(), "Cashier") << "15 in the map's cart while the lane still asks for 1";
}

// Three segments of three racks, each drawing all three onto a list of nine: every segment's last
// good shows the next, and the last segment's finishes the list.
TEST_F(GroceryMode, AListOfThreeSegmentsOfThreeCanBeFinished) {
    const std::string s = "Canvas/Main/Mode/Aisle/Segment";
    const char* goods[] = {"apple", "pear", "plum", "fig", "lime", "kiwi", "apple", "pear", "plum"};
    std::string segments;
    for (int seg = 0; seg < 3; ++seg) {
        std::string racks;
        for (int r = 0; r < 3; ++r) {
            racks += (r ? ", " : "") + Rack("Rack" + std::to_string(r + 1), s + std::to_string(seg + 1),
                                            -300 + 100 * r, goods[seg * 3 + r]);
        }
        segments += (seg ? ", " : "") + std::string(R"({"name": "Segment)") + std::to_string(seg + 1) +
                    R"(", "components": [{"type": "KgmListShopSegment", "m_maxItem": 3}], "children": [)" +
                    racks + "]}";
    }
    std::string entries;
    for (int i = 0; i < 9; ++i) {
        entries +=
            (i ? ", " : "") + std::string(R"({"name": "Entry)") + std::to_string(i) +
            R"(", "active": false, "components": [{"type": "Image"}, {"type": "KgmListShopInventoryItem",
                   "m_image": "Canvas/Main/Mode/List/Entry)" +
            std::to_string(i) + R"("}]})";
    }
    EnterMode(Mode(
        "KgmListShop", R"(, "m_maxItem": 9, "m_segments": [")" + s + R"(1", ")" + s + R"(2", ")" + s + R"(3"],
                   "m_inventory": "Canvas/Main/Mode/List")",
        segments,
        R"(, {"name": "List", "rect": {"pos": [0, 280]}, "components": [{"type": "KgmListShopInventory"}],
                   "children": [)" +
            entries + "]}"));
    auto& list = *Find("Mode").GetComponent<KgmListShop>();
    for (int seg = 0; seg < 3; ++seg) {
        EXPECT_EQ(list.SegmentIdx(), seg);
        EXPECT_TRUE(Find(("Segment" + std::to_string(seg + 1)).c_str()).ActiveSelf());
        if (seg < 2) {
            EXPECT_FALSE(Find(("Segment" + std::to_string(seg + 2)).c_str()).ActiveSelf()) << "hidden";
        }
        Frames(130);  // the glide to this segment is over
        const float aisle = Pos("Aisle").x;
        for (int r = 0; r < 3; ++r) Cart(400 + aisle - 300 + 100 * r);
    }
    EXPECT_EQ(Caption(), "Well Done!");
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 9);
}

}  // namespace
}  // namespace tumblewick::supermarket
