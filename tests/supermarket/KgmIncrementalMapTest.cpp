// The lane map through real taps on the drag stage: a lane opens while it holds fewer than 5 of
// the cart's goods, and the checkout once the cart holds any.
#include <string>

#include "platform/ui/Text.h"
#include "src/supermarket/KgmSystem.h"
#include "tests/supermarket/SupermarketStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;

// A fruit lane at the screen point (200, 300), the checkout at (600, 300), and the alert.
const char* const kMap = R"([
  {"name": "Map", "components": [{"type": "PtdObject"}, {"type": "KgmIncrementalMap", "m_alert": "Canvas/Main/Alert"}],
   "children": [
    {"name": "Lane", "rect": {"pos": [-200, 0], "size": [100, 100]}, "components": [{"type": "Image"},
      {"type": "KgmIncrementalMapAisle", "m_sceneId": "Lane_Fruit", "m_aisleId": "fruit"}]},
    {"name": "Checkout", "rect": {"pos": [200, 0], "size": [100, 100]}, "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Canvas/Main/Map", "method": "KgmIncrementalMap.SelectCashier"}]}]}]},
  {"name": "Alert", "active": false, "components": [{"type": "UIAlert", "m_title": "Canvas/Main/Alert/Title",
     "m_desc": "Canvas/Main/Alert/Desc", "m_buttonYes": "Canvas/Main/Alert/Yes"}],
   "children": [{"name": "Title", "components": [{"type": "Text"}]}, {"name": "Desc", "components": [{"type": "Text"}]},
    {"name": "Yes", "rect": {"pos": [0, -200], "size": [100, 60]}, "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Canvas/Main/Alert", "method": "UIAlert.OnYes"}]}]}]}])";

class LaneMap : public test::SupermarketStage {
protected:
    std::string AlertText(const char* name) { return Find(name).GetComponent<platform::Text>()->text; }
};

TEST_F(LaneMap, LanesAndTheCheckoutOpenOnlyWithRoomOrGoodsAndOtherwiseAlert) {
    const Vec2 lane{200, 300}, checkout{600, 300};
    struct Case {
        const char* what;
        int carted;
        Vec2 tap;
        const char* scene;  // "Play" while the map stays, with the alert's title and description
        const char* title;
        const char* description;
    };
    const Case cases[] = {
        {"a lane holding 3 opens", 3, lane, "Lane_Fruit", "", ""},
        {"a full lane stays closed", 5, lane, "Play", "",
         "You already have 5 items from this lane in your cart! Time for another lane!"},
        {"an empty cart does not check out", 0, checkout, "Play", "Empty cart!",
         "Your cart is empty! Choose a lane and do some shopping before checking out!"},
        {"one good checks out", 1, checkout, "Cashier", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterShop(kMap);
        for (int i = 0; i < c.carted; ++i) System().AddCurrentGrocery("fruit", "apple");
        Down(c.tap);
        Up(c.tap);
        EXPECT_TRUE(Playing("pop"));
        Frame();
        EXPECT_EQ(Scene(), c.scene);
        if (std::string(c.scene) != "Play") continue;
        ASSERT_TRUE(Find("Alert").ActiveSelf());
        EXPECT_EQ(AlertText("Title"), c.title);
        EXPECT_EQ(AlertText("Desc"), c.description);
        Down({400, 100});  // yes
        Up({400, 100});
        EXPECT_FALSE(Find("Alert").ActiveSelf());
    }
}

}  // namespace
}  // namespace tumblewick::supermarket
