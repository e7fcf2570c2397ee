/*
 * Sets up the shop world that supermarket tests run in and drive. The constructor writes the
 * animator controller and the sound clips to disk, and EnterShop then gathers system, templates,
 * scenes and controllers into one StageContent for the inherited Enter. The other members query or
 * drag within the entered world, so a test calls EnterShop before them.
 */
#include "tests/supermarket/SupermarketStage.h"

#include "src/core/QrvEngine.h"
#include "tests/audio/AudioRig.h"

namespace tumblewick::supermarket::test {

namespace {

const char* const kShopperController = R"({"default": "Idle", "clips": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Animation_Walk", "length": 0.5, "loop": true},
    {"name": "Animation_GetItemSupermarket", "length": 0.5}]})";

const char* const kEmptyScene = R"({"objects": []})";

}  // namespace

// The id becomes both the object's name and the component's Id. It is pasted in unescaped, so it
// must hold no quote or backslash.
std::string SupermarketStage::Aisle(const std::string& id, int cashierIndex) {
    return R"({"name": ")" + id + R"(", "components": [{"type": "KgmAisleData", "Id": ")" + id +
           R"(", "m_cashierIndex": )" + std::to_string(cashierIndex) + R"(,
        "GroceryItems": [{"Id": "apple", "Sprite": "gameplay/art/apple", "Price": 120},
                         {"Id": "pear", "Sprite": "gameplay/art/pear", "Price": 110},
                         {"Id": "plum", "Sprite": "gameplay/art/plum", "Price": 90},
                         {"Id": "fig", "Sprite": "gameplay/art/fig", "Price": 80},
                         {"Id": "lime", "Sprite": "gameplay/art/lime", "Price": 70},
                         {"Id": "kiwi", "Sprite": "gameplay/art/kiwi", "Price": 60}]}]})";
}

// Members are built in declaration order: the folder must exist before the library takes its path,
// and the library before useLibrary_ takes its address.
SupermarketStage::SupermarketStage() : library_(animations_.Path()), useLibrary_(&library_) {
    platform::test::WriteText(animations_ / "Shopper.json", kShopperController);
    for (const char* clip : {"item_to_cart", "shop_5items", "shop_7items", "lets_shop", "end_customer2",
                             "customer_excellentshop", "pop", "restock", "item_drop", "items_restock",
                             "expired_food", "vo_map_lane_full", "vo_map_empty_cart"}) {
        EXPECT_TRUE(platform::audio_test::WriteWav(clips_.Sounds() / (std::string(clip) + ".wav"), 4000));
    }
}

void SupermarketStage::EnterShop(const std::string& objects, const ShopExtras& extras) {
    StageContent stage;
    stage.systems = {"systems/KgmSystem"};
    stage.templates = {{"aisledata/fruit", Aisle("fruit", 2)}};
    // Extras go behind the built-in entries, so a repeated name leaves both in the list.
    stage.templates.insert(stage.templates.end(), extras.templates.begin(), extras.templates.end());
    stage.scenes = {{"Scanner", kEmptyScene},
                    {"Cashier", kEmptyScene},
                    {"Map", kEmptyScene},
                    {"Lobby", kEmptyScene},
                    {"Lane_Fruit", kEmptyScene}};
    stage.scenes.insert(stage.scenes.end(), extras.scenes.begin(), extras.scenes.end());
    stage.controllers = extras.controllers;
    stage.screen = extras.screen;
    Enter(objects, stage);
}

KgmSystem& SupermarketStage::System() {
    // Dereferenced unchecked: the system must be registered, which EnterShop does by listing it.
    return *quorvane::core::QrvEngine::Instance()->GetSystem<KgmSystem>();
}

bool SupermarketStage::Playing(const std::string& clip) {
    return quorvane::audio::test::SlotPlaying(Sfx(), clip) != nullptr;
}

Vec2 SupermarketStage::ScreenOf(std::string_view name) {
    // Qualified because this overload hides the base class's ScreenOf.
    return DragStage::ScreenOf(Find(name));
}

void SupermarketStage::DragTo(std::string_view name, Vec2 to) {
    const Vec2 from = ScreenOf(name);
    // DragBy wants a displacement: from (100, 100) to (300, 250) it gets (200, 150).
    DragBy(from, to - from);
}

}  // namespace tumblewick::supermarket::test
