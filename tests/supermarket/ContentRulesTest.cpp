// What the content checks refuse in the supermarket's aisles and scenes: each case breaks one rule
// of a sound little content and expects exactly the errors that name its file, object and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "tests/platform/anim/AnimFixture.h"
#include "tests/platform/audio/AudioFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tumblewick::supermarket {
namespace {

using Json = nlohmann::ordered_json;

// Sound on each point the aisle cases break: the Id matches the template's file name, the three
// goods are the fewest an aisle may sell, the ids differ, and each picture is listed in the
// art.txt that Check() writes.
const char* const kAisle = R"({"name": "fruit", "components": [{"type": "KgmAisleData", "Id": "fruit",
  "GroceryItems": [{"Id": "apple", "Sprite": "gameplay/art/apple", "Price": 120},
                   {"Id": "pear", "Sprite": "gameplay/art/pear", "Price": 110},
                   {"Id": "plum", "Sprite": "gameplay/art/plum", "Price": 90}]}]})";

// A shopping aisle: a mode at Canvas/Mode over one rack, with its shopper.
const char* const kShop = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Mode", "components": [{"type": "PtdObject"}, {"type": "KgmGroceryMode", "m_bgGroup": "Canvas/Mode/Aisle",
     "m_cart": "Canvas/Mode/Shopper/Cart", "m_aisleId": "fruit", "m_animationEvent": "Canvas/Mode/Shopper",
     "m_maxItem": 2, "m_isRandomMaxItem": true, "m_randomMaxItem": [{"maxItem": 2, "sfxName": "shop_7items"}]}],
   "children": [
    {"name": "Aisle", "children": [{"name": "Rack", "components": [{"type": "KgmGroceryRack",
       "m_template": "Canvas/Mode/Aisle/Rack/Item", "m_id": "apple"}],
       "children": [{"name": "Item", "components": [{"type": "Image"}, {"type": "KgmGroceryItem"}]}]}]},
    {"name": "Shopper", "components": [{"type": "Animator", "controller": "Shopper"}, {"type": "AnimEvents"},
       {"type": "PtdObject"}, {"type": "PtdAnimationEvent", "m_animationProperties": [
         {"m_animName": "Animation_GetItemSupermarket", "m_isOneTimeAnim": true}]}, {"type": "KmgCustomerMover"}],
     "children": [{"name": "Cart"}]}]}]}]})";

// A shopping list: one segment of two racks drawing both onto a list of two.
const char* const kList = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Mode", "components": [{"type": "PtdObject"}, {"type": "KgmListShop", "m_bgGroup": "Canvas/Mode/Aisle",
     "m_cart": "Canvas/Mode/Shopper/Cart", "m_aisleId": "fruit", "m_animationEvent": "Canvas/Mode/Shopper",
     "m_maxItem": 2, "m_segments": ["Canvas/Mode/Aisle/Segment"], "m_inventory": "Canvas/Mode/List"}],
   "children": [
    {"name": "Aisle", "children": [{"name": "Segment", "components": [{"type": "KgmListShopSegment", "m_maxItem": 2}],
      "children": [
        {"name": "Rack1", "components": [{"type": "KgmGroceryRack", "m_template": "Canvas/Mode/Aisle/Segment/Rack1/Item",
          "m_id": "apple"}], "children": [{"name": "Item", "components": [{"type": "Image"}, {"type": "KgmGroceryItem"}]}]},
        {"name": "Rack2", "components": [{"type": "KgmGroceryRack", "m_template": "Canvas/Mode/Aisle/Segment/Rack2/Item",
          "m_id": "pear"}], "children": [{"name": "Item", "components": [{"type": "Image"}, {"type": "KgmGroceryItem"}]}]}]}]},
    {"name": "List", "components": [{"type": "KgmListShopInventory"}], "children": [
      {"name": "Entry1", "components": [{"type": "Image"}, {"type": "KgmListShopInventoryItem", "m_image": "Canvas/Mode/List/Entry1"}]},
      {"name": "Entry2", "components": [{"type": "Image"}, {"type": "KgmListShopInventoryItem", "m_image": "Canvas/Mode/List/Entry2"}]}]},
    {"name": "Shopper", "components": [{"type": "Animator", "controller": "Shopper"}, {"type": "AnimEvents"},
       {"type": "PtdObject"}, {"type": "PtdAnimationEvent", "m_animationProperties": [
         {"m_animName": "Animation_GetItemSupermarket", "m_isOneTimeAnim": true}]}, {"type": "KmgCustomerMover"}],
     "children": [{"name": "Cart"}]}]}]}]})";

// A lane map with one lane.
const char* const kMap = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Map", "components": [{"type": "PtdObject"}, {"type": "KgmIncrementalMap"}], "children": [
    {"name": "Lane", "components": [{"type": "Image"},
      {"type": "KgmIncrementalMapAisle", "m_sceneId": "Shop", "m_aisleId": "fruit"}]}]}]}]})";

// Restocking: two segments of two places, a tray of four and the hand.
const char* const kRestock =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Mode", "components": [{"type": "PtdObject"}, {"type": "KgmRestockMode", "m_bgGroup": "Canvas/Mode/Aisle",
     "m_pointer": "Canvas/Mode/Hand", "m_segments": ["Canvas/Mode/Aisle/One", "Canvas/Mode/Aisle/Two"],
     "m_toSceneOnDone": "Lobby"}],
   "children": [
    {"name": "Aisle", "children": [
      {"name": "One", "components": [{"type": "KgmRestockSegment", "m_maxItem": 2}], "children": [
        {"name": "Apple", "components": [{"type": "Image", "sprite": "gameplay/art/apple"}, {"type": "KgmRestockItem", "m_id": "apple"}]},
        {"name": "Pear", "components": [{"type": "Image", "sprite": "gameplay/art/pear"}, {"type": "KgmRestockItem", "m_id": "pear"}]}]},
      {"name": "Two", "components": [{"type": "KgmRestockSegment", "m_maxItem": 4}], "children": [
        {"name": "Plum", "components": [{"type": "Image", "sprite": "gameplay/art/plum"}, {"type": "KgmRestockItem", "m_id": "plum"}]},
        {"name": "Apple", "components": [{"type": "Image", "sprite": "gameplay/art/apple"}, {"type": "KgmRestockItem", "m_id": "apple"}]}]}]},
    {"name": "Tray", "children": [
      {"name": "P1", "components": [{"type": "Image"}, {"type": "KgmInventoryItem"}]},
      {"name": "P2", "components": [{"type": "Image"}, {"type": "KgmInventoryItem"}]},
      {"name": "P3", "components": [{"type": "Image"}, {"type": "KgmInventoryItem"}]},
      {"name": "P4", "components": [{"type": "Image"}, {"type": "KgmInventoryItem"}]}]},
    {"name": "Hand", "components": [{"type": "Image"}, {"type": "KgmHandPointer"}]}]}]}]})";

// Sorting: one segment of two candidates, the bin and the hand.
const char* const kRotten =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Mode", "components": [{"type": "PtdObject"}, {"type": "KgmRottenMode", "m_bgGroup": "Canvas/Mode/Aisle",
     "m_trashArea": "Canvas/Mode/Bin", "m_handPointer": "Canvas/Mode/Hand", "m_segments": ["Canvas/Mode/Aisle/One"],
     "m_toSceneOnDone": "Lobby"}],
   "children": [
    {"name": "Aisle", "children": [{"name": "One", "components": [{"type": "KgmRottenSegment", "m_maxItem": 1}],
      "children": [{"name": "Bad1", "components": [{"type": "Image"}, {"type": "KgmRottenItem"}]},
                   {"name": "Bad2", "components": [{"type": "Image"}, {"type": "KgmRottenItem"}]}]}]},
    {"name": "Bin", "components": [{"type": "Image"}]},
    {"name": "Hand", "components": [{"type": "Image"}, {"type": "KgmHandPointer"}]}]}]}]})";

// Holds the two states the shopper rules ask for. The walk loops, while the picking state does not
// and is marked as one-time in the scenes.
const char* const kShopperAnimations =
    R"({"default": "Idle", "clips": [{"name": "Idle", "length": 1, "loop": true},
    {"name": "Animation_Walk", "length": 1, "loop": true}, {"name": "Animation_GetItemSupermarket", "length": 1}]})";
// The same shopper without "Animation_Walk". The case of the shopper that cannot walk switches its
// controller to this one, so the walking rule is the only one broken.
const char* const kStiffAnimations =
    R"({"default": "Idle", "clips": [{"name": "Idle", "length": 1, "loop": true},
    {"name": "Animation_GetItemSupermarket", "length": 1}]})";

// The sound content: its files by name below content/, each as JSON to break. Without its scenes,
// the aisle is checked on its own (a broken aisle names no aisle for the scenes that use it).
struct Content {
    bool scenes = true;
    // Parsed anew for each Content, so what one case changes never reaches the next. The JSON type
    // is the ordered one, which keeps the keys in the order written above when the files are
    // dumped.
    Json aisle = Json::parse(kAisle);
    Json shop = Json::parse(kShop), list = Json::parse(kList), map = Json::parse(kMap);
    Json restock = Json::parse(kRestock), rotten = Json::parse(kRotten);

    // The mode's or the map's component, the first object below the canvas.
    static Json& Mode(Json& scene) { return scene["objects"][0]["children"][0]["components"][1]; }
    // The object at these child indices below the mode.
    static Json& Below(Json& scene, std::initializer_list<int> path) {
        // Starts at the mode and goes one level of "children" down per index, so {0, 1} in the
        // restocking scene is Aisle and then Two, and an empty path is the mode itself.
        Json* object = &scene["objects"][0]["children"][0];
        // On JSON that is not const, operator[] creates what it does not find, so an index past
        // the end would add a null child instead of failing. The paths in the cases have to follow
        // the child order of the scenes above.
        for (int index : path) object = &(*object)["children"][index];
        return *object;
    }
    // 0 is the apple, 1 the pear and 2 the plum.
    Json& Good(int i) { return aisle["components"][0]["GroceryItems"][i]; }
};

// Runs the catalog's whole check over real files in a scratch folder. A case changes the parsed
// JSON of a sound content, Check() writes all of it out and returns the errors found, and
// RunCases() compares those with the expected list.
class SupermarketContent : public ::testing::Test {
protected:
    // Every error the content check finds in the content as the case left it.
    std::vector<std::string> Check(const Content& content) {
        const std::filesystem::path root = folder_ / "content";
        // The folder lasts for the whole test while RunCases() calls this once per case, so what
        // the previous case wrote has to go first, or its files would be checked again.
        std::filesystem::remove_all(root);
        // Made anew each time, because the line above removed them along with the files.
        for (const char* dir : {"scenes", "templates/aisledata", "packs/gameplay", "animations"})
            std::filesystem::create_directories(root / dir);
        // Lists just the scenes written below, five fewer when the aisle is checked alone. Names
        // left out of it, "Lane_Dairy" and "Hall", serve the cases about scenes that are not
        // built.
        platform::test::WriteText(root / "scenes/build.json",
                                  content.scenes
                                      ? R"({"scenes": ["Menu", "Shop", "List", "Map", "Restock", "Rotten",
                                                   "Lobby"], "start": "Menu"})"
                                      : R"({"scenes": ["Menu", "Lobby"], "start": "Menu"})");
        // These two exist in both variants: Menu is the start scene, and Lobby is where the two
        // stocking scenes go when they are done.
        for (const char* empty : {"Menu", "Lobby"})
            platform::test::WriteText(root / "scenes" / (std::string(empty) + ".json"), R"({"objects": []})");
        const std::pair<const char*, const Json*> scenes[] = {{"Shop", &content.shop},
                                                              {"List", &content.list},
                                                              {"Map", &content.map},
                                                              {"Restock", &content.restock},
                                                              {"Rotten", &content.rotten}};
        for (const auto& [name, scene] : scenes) {
            // Without its scenes the aisle is the only gameplay content left, so a broken one is
            // not reported a second time by the racks and modes that refer to it.
            if (content.scenes)
                platform::test::WriteText(root / "scenes" / (std::string(name) + ".json"), scene->dump());
        }
        // The file name stays fruit.json whatever Id the JSON holds, which is how the case of the
        // differing id comes about.
        platform::test::WriteText(root / "templates/aisledata/fruit.json", content.aisle.dump());
        // The scenes' sprite names are built from this list: the entry "apple" in art.txt of the
        // pack "gameplay" is "gameplay/art/apple". The misspelt "aple" of one case has no entry
        // here.
        platform::test::WriteText(
            root / "packs/gameplay/art.txt",
            "# Fruit\napple flat/red-apple.svg 256\npear flat/pear.svg 256\nplum flat/plum.svg 256\n");
        platform::test::WriteText(root / "animations/Shopper.json", kShopperAnimations);
        // Written for every case, though only the one about a shopper that cannot walk refers to
        // it.
        platform::test::WriteText(root / "animations/Stiff.json", kStiffAnimations);
        std::filesystem::create_directories(root / "sounds");
        // The only sound in the content, so "shop_8items" in one of the cases names none. EXPECT
        // is used because ASSERT works only in functions that return void, and this one returns
        // the errors.
        EXPECT_TRUE(platform::audio_test::WriteWav(root / "sounds/shop_7items.wav", 100));

        // Made after the animation files are written, and declared before `use`, which holds its
        // address: locals are destroyed in reverse order, so the library outlives the scope that
        // points to it.
        platform::AnimationLibrary animations(root / "animations");
        platform::anim_test::ScopedAnimations use(&animations);
        platform::ContentCatalog catalog(root);
        // Set before the check runs, so that the clip a random count names can be looked up.
        catalog.SetSoundFolders({root / "sounds"});
        return catalog.CheckAll();
    }

    // `breakIt` changes a sound Content in place. `errors` is the complete list expected in
    // return, in the order reported, so a change that also sets off a second rule has to name both
    // messages.
    struct Case {
        const char* what;
        std::function<void(Content&)> breakIt;
        std::vector<std::string> errors;
    };
    // Gives each case its own sound content, so cases do not build on one another and can be added
    // or reordered freely. The trace names the case in any failure, since all of them share one
    // EXPECT.
    void RunCases(const std::vector<Case>& cases, bool withScenes = true) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Content content;
            // Set here for the whole table, so the cases need to touch only the JSON.
            content.scenes = withScenes;
            c.breakIt(content);
            EXPECT_EQ(Check(content), c.errors);
        }
    }

    platform::test::ScratchFolder folder_;
};

TEST_F(SupermarketContent, TheSoundContentPasses) {
    // The ground the other tests stand on: if the unbroken content had an error of its own, that
    // error would turn up in their lists too.
    EXPECT_EQ(Check(Content{}), std::vector<std::string>{});
}

TEST_F(SupermarketContent, AislesAreRefusedForTheirNameIdsPicturesPricesAndSize) {
    // The prefix runs up to the component's name and its dot, so each case adds only the field and
    // the message. List fields are named with their index from 0, so GroceryItems[2] is the plum.
    const std::string at = "content/templates/aisledata/fruit.json: fruit: KgmAisleData.";
    // Each case breaks one rule and leaves the rest intact. Taking out one good, for instance,
    // leaves two where at least three are needed, while the remaining ids, pictures and prices
    // stay sound.
    RunCases(
        {
            {"an id that is not the template's name",
             [](Content& c) { c.aisle["components"][0]["Id"] = "fruits"; },
             {at + "Id: \"fruits\" differs from the template's name \"aisledata/fruit\""}},
            {"an empty id",
             [](Content& c) { c.Good(1)["Id"] = ""; },
             {at + "GroceryItems[1].Id: a good needs an id"}},
            {"a repeated id",
             [](Content& c) { c.Good(2)["Id"] = "apple"; },
             {at + "GroceryItems[2].Id: the good \"apple\" is listed twice"}},
            {"no picture",
             [](Content& c) { c.Good(0).erase("Sprite"); },
             {at + "GroceryItems[0].Sprite: a good needs a picture"}},
            {"a picture in no art list",
             [](Content& c) { c.Good(0)["Sprite"] = "gameplay/art/aple"; },
             {at + "GroceryItems[0].Sprite: no sprite \"gameplay/art/aple\" among the program's sprites or "
                   "the packs' "
                   "art lists"}},
            {"a price below a cent",
             [](Content& c) { c.Good(2)["Price"] = 0; },
             {at + "GroceryItems[2].Price: a price is at least 1 cent"}},
            {"two goods",
             [](Content& c) { c.aisle["components"][0]["GroceryItems"].erase(2); },
             {at + "GroceryItems: an aisle sells at least 3 goods"}},
        },
        false);
}

TEST_F(SupermarketContent, ShoppingScenesAreRefusedForTheirAislesCountsShopperListsAndLanes) {
    // One prefix for each of the three scenes, each ending in the component at fault. The rack
    // case writes its message out in full, because its error belongs to an object below the mode.
    const std::string shop = "content/scenes/Shop.json: Canvas/Mode: KgmGroceryMode.";
    const std::string list = "content/scenes/List.json: Canvas/Mode: KgmListShop.";
    const std::string lane = "content/scenes/Map.json: Canvas/Map/Lane: KgmIncrementalMapAisle.";
    // The same path means different objects in different scenes: {1} is the shopper in the shop
    // but the list in the list scene. The sound list scene balances at 2: its segment draws 2, the
    // list has 2 entries and m_maxItem is 2. Removing an entry leaves 1 for 2 drawn, and setting
    // m_maxItem to 3 makes it differ from the 2 drawn, so each of the two cases upsets one side
    // only.
    RunCases({
        {"an aisle that is not there",
         [](Content& c) { Content::Mode(c.shop)["m_aisleId"] = "dairy"; },
         {shop + "m_aisleId: \"dairy\" names no aisle (no template \"aisledata/dairy\")"}},
        {"a rack of a good the aisle does not sell",
         [](Content& c) {
             // Aisle, then Rack, whose only component is the KgmGroceryRack. The aisle it is
             // checked against is the mode's, "fruit".
             Content::Below(c.shop, {0, 0})["components"][0]["m_id"] = "kiwi";
         },
         {"content/scenes/Shop.json: Canvas/Mode/Aisle/Rack: KgmGroceryRack.m_id: \"kiwi\" is not a good of "
          "the aisle "
          "\"fruit\""}},
        {"no good to shop",
         [](Content& c) { Content::Mode(c.shop)["m_maxItem"] = 0; },
         {shop + "m_maxItem: a scene asks for at least 1 good"}},
        {"a random count with nothing to draw",
         [](Content& c) { Content::Mode(c.shop)["m_randomMaxItem"] = Json::array(); },
         {shop + "m_randomMaxItem: a random count needs at least one count to draw"}},
        {"a random count below 1",
         [](Content& c) { Content::Mode(c.shop)["m_randomMaxItem"][0]["maxItem"] = 0; },
         {shop + "m_randomMaxItem[0].maxItem: a count is at least 1"}},
        {"a random count's prompt that is no clip",
         [](Content& c) { Content::Mode(c.shop)["m_randomMaxItem"][0]["sfxName"] = "shop_8items"; },
         {shop + "m_randomMaxItem[0].sfxName: \"shop_8items\" names no sound"}},
        {"no shopper's mover",
         [](Content& c) { Content::Below(c.shop, {1})["components"].erase(4); },
         {shop + "m_animationEvent: no KmgCustomerMover below the mode walks the shopper"}},
        {"a shopper that cannot walk",
         [](Content& c) { Content::Below(c.shop, {1})["components"][0]["controller"] = "Stiff"; },
         {shop + "m_animationEvent: the shopper's animator has no state \"Animation_Walk\""}},
        {"a shopper whose picking never ends",
         [](Content& c) {
             // Component 3 of the shopper is its PtdAnimationEvent. The state is still in the
             // animator, so it is only the one-time mark that the rule finds wanting.
             Content::Below(c.shop, {1})["components"][3]["m_animationProperties"][0]["m_isOneTimeAnim"] =
                 false;
         },
         {shop +
          "m_animationEvent: the shopper needs a one-time state \"Animation_GetItemSupermarket\", or walking "
          "stays blocked"}},
        {"a list shorter than its segments draw",
         [](Content& c) { Content::Below(c.list, {1})["children"].erase(1); },
         {list + "m_inventory: the list holds 1 entries, but the segments draw 2"}},
        {"a list whose count is not what its segments draw",
         [](Content& c) { Content::Mode(c.list)["m_maxItem"] = 3; },
         {list + "m_maxItem: 3 differs from the 2 entries the segments draw"}},
        {"a lane to a scene not built",
         [](Content& c) { Content::Below(c.map, {0})["components"][1]["m_sceneId"] = "Lane_Dairy"; },
         {lane + "m_sceneId: \"Lane_Dairy\" is not in the build list"}},
        {"a lane of no aisle",
         [](Content& c) { Content::Below(c.map, {0})["components"][1]["m_aisleId"] = "dairy"; },
         {lane + "m_aisleId: \"dairy\" names no aisle (no template \"aisledata/dairy\")"}},
    });
}

TEST_F(SupermarketContent, StockingScenesAreRefusedWhenTheyCouldNeverBeDone) {
    // These prefixes stop at the mode's path, because the cases go on in two ways: with ": " for
    // an error of the mode itself, or with "/Aisle/..." for an object below it.
    const std::string restock = "content/scenes/Restock.json: Canvas/Mode";
    const std::string rotten = "content/scenes/Rotten.json: Canvas/Mode";
    // A segment draws no more than it has places for. In the sound restocking scene One asks for 2
    // of its 2 places and Two asks for 4 but has only 2, so the gaps come to 2 + 2 = 4, just what
    // the tray of four pictures can serve. Taking one picture away leaves 3 for 4 gaps.
    RunCases({
        {"a tray shorter than its segments draw (2 + 2 of 4 asked)",
         [](Content& c) { Content::Below(c.restock, {1})["children"].erase(3); },
         {restock +
          ": KgmRestockMode.m_segments: the tray holds 3 pictures below the mode, but the segments draw 4 "
          "gaps"}},
        {"a segment of no places",
         [](Content& c) {
             // Aisle, then Two. With its places gone only the 2 gaps of One are left for the tray
             // of four, so the tray rule stays satisfied and one error is expected.
             Content::Below(c.restock, {0, 1})["children"] = Json::array();
         },
         {restock +
          "/Aisle/Two: KgmRestockSegment.m_items: no KgmRestockItem below the segment: it has no place to "
          "draw, so it is never done"}},
        {"a segment drawing none",
         [](Content& c) {
             // Segment One now draws nothing and Two still draws 2, which the tray covers, so the
             // segment's own rule is the only one broken.
             Content::Below(c.restock, {0, 0})["components"][0]["m_maxItem"] = 0;
         },
         {restock +
          "/Aisle/One: KgmRestockSegment.m_maxItem: a segment draws at least 1 gap, or it is never done"}},
        {"a place without an id",
         [](Content& c) {
             // The path leads to Pear in segment One, and component 1 is its KgmRestockItem.
             Content::Below(c.restock, {0, 0, 1})["components"][1].erase("m_id");
         },
         {restock +
          "/Aisle/One/Pear: KgmRestockItem.m_id: a shelf place needs the id of the good that belongs there"}},
        {"a place without its picture",
         [](Content& c) {
             // What is erased is the sprite of the Image beside the KgmRestockItem, yet the error
             // names the item's m_image, the field through which the place gets its picture.
             Content::Below(c.restock, {0, 0, 1})["components"][0].erase("sprite");
         },
         {restock +
          "/Aisle/One/Pear: KgmRestockItem.m_image: a shelf place needs an Image with its good's picture"}},
        {"no segments and no hand",
         [](Content& c) {
             // Without segments there are no gaps to serve, so the tray rule has nothing to add.
             // The two removed fields give one error each, the segments first.
             Content::Mode(c.restock)["m_segments"] = Json::array();
             Content::Mode(c.restock).erase("m_pointer");
         },
         {restock + ": KgmRestockMode.m_segments: a restocking scene needs at least one segment",
          restock + ": KgmRestockMode.m_pointer: a restocking scene needs its hint hand"}},
        {"no done scene",
         [](Content& c) { Content::Mode(c.restock).erase("m_toSceneOnDone"); },
         {restock +
          ": KgmRestockMode.m_toSceneOnDone: names no scene to go on to when every segment is done"}},
        {"a done scene not built",
         [](Content& c) { Content::Mode(c.rotten)["m_toSceneOnDone"] = "Hall"; },
         {rotten + ": KgmRottenMode.m_toSceneOnDone: \"Hall\" is not in the build list"}},
        {"no bin and no hand",
         [](Content& c) {
             // Both fields are the mode's own, and each gives its own error. The hand is reported
             // before the bin although the bin is erased first here: the order of the list is that
             // of the check, not of the changes.
             Content::Mode(c.rotten).erase("m_trashArea");
             Content::Mode(c.rotten).erase("m_handPointer");
         },
         {rotten + ": KgmRottenMode.m_handPointer: a sorting scene needs its hint hand",
          rotten + ": KgmRottenMode.m_trashArea: a sorting scene needs the bin rotten goods go into"}},
        {"a sorting segment of no candidates",
         [](Content& c) {
             // Removes both candidates, Bad1 and Bad2, while m_maxItem stays at 1, so the segment
             // asks for a rotten good it has no way to draw.
             Content::Below(c.rotten, {0, 0})["children"] = Json::array();
         },
         {rotten +
          "/Aisle/One: KgmRottenSegment.m_rottenItems: no KgmRottenItem below the segment: it has no "
          "candidate to draw, so it is never done"}},
        {"a sorting segment drawing none",
         [](Content& c) {
             // The reverse of the case above: both candidates are there, but the segment asks for
             // none of them.
             Content::Below(c.rotten, {0, 0})["components"][0]["m_maxItem"] = 0;
         },
         {rotten +
          "/Aisle/One: KgmRottenSegment.m_maxItem: a segment draws at least 1 rotten good, or it is never "
          "done"}},
    });
}

}  // namespace
}  // namespace tumblewick::supermarket
