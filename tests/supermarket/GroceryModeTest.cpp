// The shopping scenes and the lobby through real pointer input, on the drag tests' stage: an
// 800 x 600 overlay canvas whose centre (0, 0) is the screen point (400, 300).
#include <string>
#include <vector>

#include "src/core/QrvEngine.h"
#include "src/pretend/components/PtdDraggable.h"
#include "src/supermarket/KgmGroceryModeBase.h"
#include "src/supermarket/KgmListShop.h"
#include "src/supermarket/KgmSystem.h"
#include "tests/supermarket/SupermarketStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;

// A rack of 20 x 20 goods (hit tests see 160 x 160) at (x, 100) of the 1200-wide aisle.
std::string Rack(const std::string& name, const std::string& path, int x, const std::string& good) {
    // The caller passes the full path of the rack's parent in `path`, because m_template needs the
    // whole path down to the rack's own Item. The good's id sits on the rack, so goods from
    // different racks share the name Item and differ by where they hang.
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
    // `fields` is pasted inside the mode's component and `more` after the Drag child, so a
    // non-empty value for either has to begin with a comma. `aisleChildren` opens its own array
    // and must not.
    const std::string m = "Canvas/Main/Mode";
    // The stage positions used by the tests follow from these rects. The shopper is anchored at
    // the bottom left, so its x is also its screen x, and the cart 200 to its right gives 100 +
    // 200 = 300. The arrows are anchored at the top right: forward lies at (800 - 60, 600 - 60) =
    // (740, 540) and back at (800 - 200, 540) = (600, 540). m_aisleId is the key under which the
    // tests look up what was carted.
    return R"([{"name": "Mode", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"}, {"type": ")" +
           type + R"(", "m_bgGroup": ")" + m + R"(/Aisle", "m_dragLayer": ")" + m + R"(/Drag", "m_cart": ")" +
           m + R"(/Shopper/Cart", "m_textItemLeft": ")" + m + R"(/Caption", "m_aisleId": "fruit",
           "m_animationEvent": ")" +
           m + R"(/Shopper")" + fields + R"(}], "children": [
      {"name": "Aisle", "rect": {"size": [1200, 600]}, "children": [)" +
           aisleChildren + R"(]},
      {"name": "Shopper", "rect": {"anchors": [0, 0], "pos": [100, 100], "size": [100, 100]}, "components": [
        {"type": "Animator", "controller": "Shopper"}, {"type": "AnimEvents"}, {"type": "PtdObject"},
        {"type": "PtdAnimationEvent", "m_defaultAnim": "Idle", "m_animationProperties": [{"m_animName": "Animation_Walk"},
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

class GroceryMode : public test::SupermarketStage {
protected:
    void EnterMode(const std::string& objects) { EnterShop(objects); }
    // Looks up the base class, so the same helper serves KgmGroceryMode, KgmIncrementalMode and
    // KgmListShop.
    KgmGroceryModeBase& ModeOf() { return *Find("Mode").GetComponent<KgmGroceryModeBase>(); }
    std::string Caption() { return Find("Caption").GetComponent<platform::Text>()->text; }
    // From a good at screen (x, 400) onto the cart at (300, 100), or far off to (700, 500).
    void Cart(float x) { DragBy({x, 400}, Vec2{300, 100} - Vec2{x, 400}); }
    // DragBy takes a start and a displacement, so subtracting the start fixes the end point
    // whatever x is: from 225 the pointer moves by (475, 100) and lets go at (700, 500).
    void Miss(float x) { DragBy({x, 400}, Vec2{700, 500} - Vec2{x, 400}); }
};

// At the aisle's starting place these two stand at screen x 525 - 300 = 225 and 525 - 100 = 425,
// the numbers passed to Cart and Miss below. They hold once the aisle has moved no more.
const std::string kTwoRacks = Rack("Rack1", "Canvas/Main/Mode/Aisle", -300, "apple") + ", " +
                              Rack("Rack2", "Canvas/Main/Mode/Aisle", -100, "pear");

// Two goods are wanted and each of the two racks holds two, so a good is left over to try after
// the count is reached.
TEST_F(GroceryMode, AFixedCountCountsDownGoodsGoBackUntilDoneThenTheNextSceneFollows) {
    EnterMode(Mode("KgmGroceryMode", R"(, "m_maxItem": 2, "m_postGroceryMode": 1)", kTwoRacks));
    EXPECT_EQ(Caption(), "Drag 2 items into your basket");
    ASSERT_EQ(Find("Rack1").ChildCount(), 2u) << "a rack holds m_maxItem goods";

    Miss(225);
    // A missed good needs time to glide home, so its parent and place are read after a third of a
    // second.
    Frames(20);
    EXPECT_EQ(Caption(), "Drag 2 items into your basket");
    EXPECT_EQ(ParentName("Item"), "Rack1");
    EXPECT_EQ(Pos("Item"), (Vec2{0, 0})) << "glided back to its place";

    // This has to be asked before the first good is carted, since from then on the clip is
    // playing.
    EXPECT_FALSE(Playing("item_to_cart")) << "a miss carts nothing";
    Cart(225);
    EXPECT_EQ(Caption(), "Drag 1 items into your basket");
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 1);
    EXPECT_TRUE(Playing("item_to_cart"));
    // Without this wait the check after the second good could be met by the first good's clip
    // still playing, and would not show that a second one started.
    Frames(40);  // the clip is over
    Cart(425);
    EXPECT_EQ(Caption(), "Well Done!");
    EXPECT_TRUE(Playing("item_to_cart"));

    // The caption already says the job is done, so this drag must leave the total at 2.
    Cart(425);  // done: the rack's other good stays
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 2);
    // The two waits bracket the scene change: 140 frames after the last drag the shop is still up,
    // and by 160 frames the cashier has replaced it. A change to the delay before leaving has to
    // stay within that window.
    Frames(140);
    EXPECT_EQ(Scene(), "Play");
    Frames(20);
    EXPECT_EQ(Scene(), "Cashier");
    EXPECT_EQ(System().SelectedAisle(), "fruit");
}

// Forward moves the aisle first and then the shopper; back undoes this in reverse order, the
// shopper first and then the aisle. Both directions run on one long press, with no second press at
// the switch.
TEST_F(GroceryMode, HoldingAnArrowScrollsTheAisleToItsEndThenWalksTheShopperAndBack) {
    EnterMode(Mode("KgmGroceryMode", R"(, "m_maxItem": 1)", kTwoRacks));
    const Vec2 forward{740, 540};
    Down(forward);
    Frames(120);  // 2 s: 500 units, more than the aisle's 325 to its end
    // The aisle comes to rest a little short of its limit, not on it, and the rest of the press
    // goes to the shopper. At 250 units a second the 325 units take 1.3 s, which leaves about 0.7
    // s of walking.
    EXPECT_GT(Pos("Aisle").x, -ModeOf().MoveLimitX());
    EXPECT_GT(Pos("Shopper").x, 100.0f);
    // Five more seconds are more than the walk needs, so the exact 600 shows that the shopper
    // stops at the bound and does not run past it.
    Frames(300);
    EXPECT_FLOAT_EQ(Pos("Shopper").x, 600.0f) << "800 - 200";
    Up(forward);

    // The resting place is not exactly the limit, so it is measured here to compare with later.
    const float aisleAtEnd = Pos("Aisle").x;
    const Vec2 back{600, 540};
    Down(back);
    Frames(30);
    EXPECT_FLOAT_EQ(Pos("Aisle").x, aisleAtEnd) << "the shopper walks back first";
    // The press lands on the Arrow child, but the tint goes to the image of its parent, Back, and
    // lasts as long as the press.
    EXPECT_EQ(Find("Back").GetComponent<platform::Image>()->color, (platform::Color{1, 1, 0.5f, 1}));
    // Together with the 30 frames before, this is long enough for the shopper's 500 units and for
    // the aisle to start moving back within the same press.
    Frames(200);
    EXPECT_FLOAT_EQ(Pos("Shopper").x, 100.0f);
    EXPECT_GT(Pos("Aisle").x, aisleAtEnd);
    Up(back);
    EXPECT_EQ(Find("Back").GetComponent<platform::Image>()->color, (platform::Color{1, 1, 1, 1}));
}

// Which entry is drawn is left to chance, so the test accepts either count and then holds the
// sound to the entry that the caption reveals.
TEST_F(GroceryMode, ARandomCountPlaysItsOwnPrompt) {
    EnterMode(Mode("KgmGroceryMode", R"(, "m_isRandomMaxItem": true, "m_randomMaxItem": [
                       {"maxItem": 2, "sfxName": "shop_7items"}, {"maxItem": 3, "sfxName": "lets_shop"}])",
                   kTwoRacks));
    const bool two = Caption() == "Drag 2 items into your basket";
    ASSERT_TRUE(two || Caption() == "Drag 3 items into your basket") << Caption();
    Frames(15);  // past the prompt's 0.2 s
    EXPECT_TRUE(Playing(two ? "shop_7items" : "lets_shop"));
    EXPECT_FALSE(Playing(two ? "lets_shop" : "shop_7items"));
    // A prompt that neither entry names must stay silent.
    EXPECT_FALSE(Playing("shop_5items"));
}

TEST_F(GroceryMode, NoWalkingWhileTheShopperPicksAGoodAndWalkingAgainAfter) {
    // Three goods are wanted, so the one carted here does not finish the scene and walking can be
    // tried afterwards.
    EnterMode(Mode("KgmGroceryMode", R"(, "m_maxItem": 3, "m_isUsingGetTween": true)", kTwoRacks));
    Cart(225);
    // If no picking were under way, an aisle standing still below would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(ModeOf().IsPicking());
    const Vec2 forward{740, 540};
    const float start = Pos("Aisle").x;
    Down(forward);
    // The press begins during the picking and is held throughout. After 10 frames, about 0.17 s,
    // it has moved nothing; after 40, about 0.67 s, the picking is over and the same press scrolls
    // the aisle without being renewed.
    Frames(10);  // the picking animation lasts 0.5 s
    EXPECT_FLOAT_EQ(Pos("Aisle").x, start);
    Frames(30);
    EXPECT_FALSE(ModeOf().IsPicking());
    EXPECT_LT(Pos("Aisle").x, start) << "walking again";
    Up(forward);
}

// Two counts run side by side: what this lane still lacks, shown in the caption, and what the
// map's lanes hold together, which decides when to leave.
TEST_F(GroceryMode, ALaneAsksForWhatItLacksAndTheMapsFifteenthGoodLeadsToTheCashier) {
    EnterMode(Mode("KgmIncrementalMode", R"(, "m_maxItem": 5)", kTwoRacks));
    IncrementalMapData map("Map");
    map.AisleIds = {"fruit", "veg"};
    System().SelectedIncrementalMap(map);
    // Repeated ids count separately: three apples leave 5 - 3 = 2 to ask for. With the 11 in the
    // other lane the map holds 14, so the next good is the fifteenth.
    for (int i = 0; i < 3; ++i) System().AddCurrentGrocery("fruit", "apple");
    for (int i = 0; i < 11; ++i) System().AddCurrentGrocery("veg", "corn");
    // The scene is loaded again once the map and its goods are in the system, so that the mode
    // starts with them in place. The frame after it comes before anything is read.
    world_->LoadScene("Play");
    Frame();
    EXPECT_EQ(Caption(), "Drag 2 items into your basket");
    Cart(225);
    EXPECT_EQ(Caption(), "Drag 1 items into your basket");
    Frames(160);
    EXPECT_EQ(Scene(), "Cashier") << "15 in the map's cart while the lane still asks for 1";
}

// A shopping list: segment s (from 0) holds racks of its goods at aisle x -300 + 300 s + 100 r and
// draws them all onto a list of as many entries, under which a "move" chain swells the list.
// `aisleMore` goes into the aisle beside the segments.
std::string ListMode(const std::vector<std::vector<std::string>>& segmentGoods,
                     const std::string& aisleMore = "") {
    // Segment paths are this prefix plus a number from 1, whereas the loop counts from 0.
    const std::string s = "Canvas/Main/Mode/Aisle/Segment";
    std::string segments, paths, entries;
    int total = 0;
    for (size_t seg = 0; seg < segmentGoods.size(); ++seg) {
        const std::string name = std::to_string(seg + 1);
        std::string racks;
        for (size_t r = 0; r < segmentGoods[seg].size(); ++r) {
            // Rack names start again at Rack1 in each segment, so a good has to be found by its
            // full path. Racks stand 100 apart while a hit area reaches 80 from its centre, so
            // pressing the centre of one does not touch its neighbour. Segment 1's second rack,
            // for example, is at -300 + 300 + 100 = 100.
            racks += (r ? ", " : "") + Rack("Rack" + std::to_string(r + 1), s + name,
                                            -300 + 300 * static_cast<int>(seg) + 100 * static_cast<int>(r),
                                            segmentGoods[seg][r]);
        }
        // A segment wants as many goods as it has racks, one from each. The literal is wrapped in
        // a std::string because two character pointers cannot be added.
        segments += (seg ? ", " : "") + std::string(R"({"name": "Segment)") + name +
                    R"(", "components": [{"type": "KgmListShopSegment", "m_maxItem": )" +
                    std::to_string(segmentGoods[seg].size()) + R"(}], "children": [)" + racks + "]}";
        paths += (seg ? ", \"" : "\"") + s + name + "\"";
        total += static_cast<int>(segmentGoods[seg].size());
    }
    // One entry for each good over the segments together, hidden at first; each names its own path
    // as its picture.
    for (int i = 0; i < total; ++i) {
        const std::string entry = "Entry" + std::to_string(i);
        entries +=
            (i ? ", " : "") + std::string(R"({"name": ")") + entry +
            R"(", "active": false, "components": [{"type": "Image"}, {"type": "KgmListShopInventoryItem",
                   "m_image": "Canvas/Main/Mode/List/)" +
            entry + R"("}]})";
    }
    // The mode's count is the sum of the segments' counts, so finishing the last segment also
    // finishes the mode. `aisleMore` follows the segments directly and must bring its own leading
    // comma.
    return Mode(
        "KgmListShop",
        ", \"m_maxItem\": " + std::to_string(total) + ", \"m_segments\": [" + paths +
            R"(], "m_inventory": "Canvas/Main/Mode/List")",
        segments + aisleMore,
        R"(, {"name": "List", "rect": {"pos": [0, 280]}, "components": [{"type": "KgmListShopInventory"},
                   {"type": "TweenScale", "m_tweenData": {"m_id": "move"}, "m_type": 2, "m_scaleData": [
                     {"m_scale": [1.2, 1.2], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]}],
                   "children": [)" +
            entries + "]}");
}

TEST_F(GroceryMode, AListTakesOnlyItsShownGoodsAndItsSegmentsLastShowsTheNextOne) {
    // The kiwi's rack stands in the aisle outside both segments, at screen x 425, so it can be
    // dragged although no segment asks for it.
    EnterMode(ListMode({{"apple", "pear"}, {"plum", "fig"}},
                       ", " + Rack("Kiwi", "Canvas/Main/Mode/Aisle", -100, "kiwi")));
    const auto item = [&](const std::string& rack) -> platform::SceneObject& {
        return At("Canvas/Main/Mode/Aisle/" + rack + "/Item");
    };
    EXPECT_EQ(Caption(), "Drag 4 items into your basket");

    // No frames pass before the next check: a good that cannot be picked up has not left its
    // place, so there is no glide to wait for.
    Cart(525);  // where the hidden second segment's plum is
    EXPECT_EQ(item("Segment2/Rack1").Transform().anchoredPosition, (Vec2{0, 0}));
    Cart(425);  // the kiwi is not on the list
    Frames(20);
    EXPECT_EQ(item("Kiwi").Parent()->Name(), "Kiwi");
    EXPECT_EQ(item("Kiwi").Transform().anchoredPosition, (Vec2{0, 0})) << "glided back";
    EXPECT_EQ(Caption(), "Drag 4 items into your basket");

    // One of the first segment's two goods is not enough to show the next; the second one is.
    Cart(225);
    EXPECT_FALSE(Find("Segment2").ActiveSelf());
    Cart(325);
    EXPECT_TRUE(Find("Segment2").ActiveSelf());
    EXPECT_TRUE(Playing("end_customer2"));
    // After 10 frames the list's 0.25 s swelling is still on its way up, so the scale is checked
    // to be above 1 and not for a fixed size.
    Frames(10);
    EXPECT_GT(Find("List").Transform().localScale.x, 1.0f) << "\"move\" plays";
    Frames(50);
    EXPECT_GT(Pos("Aisle").x, -ModeOf().MoveLimitX()) << "still gliding after a second";
    // This glide ends exactly on the limit, unlike scrolling by an arrow, and is over within 130
    // frames of the last good.
    Frames(70);
    EXPECT_FLOAT_EQ(Pos("Aisle").x, -ModeOf().MoveLimitX()) << "the last segment is seen";

    // With the aisle at -200, aisle x maps to screen x 400 - 200 + x. The second segment's racks
    // at 0 and 100 are therefore grabbed at 200 and 300, not at 525 and 625 as before the glide.
    Cart(200);
    Cart(300);
    EXPECT_EQ(Caption(), "Well Done!");
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 4);
}

// Three segments of three: every segment's last good shows the next, and the last segment's
// finishes the list.
TEST_F(GroceryMode, AListOfThreeSegmentsOfThreeCanBeFinished) {
    // The third segment repeats the first one's goods, so an id already carted must count again
    // for its own segment.
    EnterMode(ListMode({{"apple", "pear", "plum"}, {"fig", "lime", "kiwi"}, {"apple", "pear", "plum"}}));
    auto& list = *Find("Mode").GetComponent<KgmListShop>();
    for (int seg = 0; seg < 3; ++seg) {
        EXPECT_EQ(list.SegmentIdx(), seg);
        EXPECT_TRUE(Find(("Segment" + std::to_string(seg + 1)).c_str()).ActiveSelf());
        if (seg < 2) {
            EXPECT_FALSE(Find(("Segment" + std::to_string(seg + 2)).c_str()).ActiveSelf()) << "hidden";
        }
        // As long as the glide in the test above; at the first segment nothing glides and the wait
        // does no harm.
        Frames(130);  // the glide to this segment is over
        // The aisle's place is read, not assumed, because it differs from segment to segment. At
        // the start it gives 400 + 125 - 300 = 225 for the first rack.
        const float aisle = Pos("Aisle").x;
        for (int r = 0; r < 3; ++r) Cart(400 + aisle - 300 + 300 * seg + 100 * r);
    }
    EXPECT_EQ(Caption(), "Well Done!");
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 9);
}

}  // namespace
}  // namespace tumblewick::supermarket
