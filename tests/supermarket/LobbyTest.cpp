// The lobby's pieces through real pointer input on the drag stage: the hall scrolled from a door,
// the fit of its content, the service desk and the cashier figure of the checkout.
#include <string>

#include "src/supermarket/KgmSystem.h"
#include "tests/supermarket/SupermarketStage.h"

namespace tumblewick::supermarket {
namespace {

using platform::Vec2;

// A hall twice as wide as the screen, scrolled by dragging it, with a door at its centre (the screen
// point (400, 300)) that empties the cart and opens "Scanner" when tapped.
const char* const kHall = R"([
  {"name": "HallArea", "rect": {"size": [800, 600]}, "children": [
    {"name": "Hall", "rect": {"size": [1600, 600]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
      {"type": "PtdDraggable", "m_parentRemains": true, "m_onlyHorizontalMove": true,
       "m_innerLimitArea": "Canvas/Main/HallArea"}],
     "children": [{"name": "Door", "rect": {"size": [200, 300]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
       {"type": "PtdNavigatorScene", "m_navSceneEvs": [{"m_type": 0, "m_eventId": "shop_fruit", "m_sceneId": "Scanner"}]},
       {"type": "Button", "onClick": [{"target": "Canvas/Main/HallArea/Hall/Door", "method": "PtdNavigatorScene.Send",
                                      "text": "shop_fruit"}]},
       {"type": "LobbyGestureHandler", "m_container": "Canvas/Main/HallArea/Hall"}]}]}]},
  {"name": "CartCleaner", "components": [{"type": "PtdObject"}, {"type": "KgmGroceryClean", "m_onClearGroceryData":
    {"m_type": 1, "m_eventId": "shop_", "m_compareEvType": 2, "m_senderId": "", "m_compareSenderType": 1}}]}])";

class Lobby : public test::SupermarketStage {};

TEST_F(Lobby, ADragFromADoorScrollsTheHallAndATapOpensTheDoorWithAnEmptyCart) {
    EnterShop(kHall);
    System().AddCurrentGrocery("fruit", "apple");
    const float start = Pos("Hall").x;
    DragBy({400, 300}, {-150, 0});
    Frame();
    EXPECT_FLOAT_EQ(Pos("Hall").x, start - 150.0f);
    EXPECT_EQ(Scene(), "Play") << "a drag never opens the door";
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 1);

    Down({250, 300});  // where the door is now
    Up({250, 300});
    Frame();
    EXPECT_EQ(Scene(), "Scanner");
    EXPECT_EQ(System().GetCurrentGroceriesTotal("fruit"), 0);
}

TEST_F(Lobby, ContentWiderThanTheHallIsScaledByTheirRatio) {
    test::ShopExtras extras;
    extras.controllers = R"({"name": "Screen", "components": [{"type": "LobbyScreenController",
        "m_content": "Canvas/Main/Content", "m_bg": "Canvas/Main/Bg"}]})";
    for (const auto& [width, scale] : {std::pair{2400, 1.2f}, std::pair{1800, 1.0f}}) {
        EnterShop(R"([{"name": "Bg", "rect": {"size": [2000, 600]}},
                      {"name": "Content", "rect": {"size": [)" +
                      std::to_string(width) + R"(, 400]}}])",
                  extras);
        EXPECT_FLOAT_EQ(Find("Content").Transform().localScale.x, scale) << width;
        EXPECT_FLOAT_EQ(Find("Content").Transform().localScale.y, scale) << width;
    }
}

// The desk's figures; each absent one is told to all as "staff_away" and its number from 1.
std::string Desk(int figures) {
    std::string list, children;
    for (int i = 1; i <= figures; ++i) {
        const std::string name = "Figure" + std::to_string(i);
        list += (i > 1 ? ", \"" : "\"") + std::string("Canvas/Main/Desk/") + name + "\"";
        children += (i > 1 ? ", " : "") + std::string(R"({"name": ")") + name + R"("})";
    }
    return R"([{"name": "Desk", "components": [{"type": "PtdObject"}, {"type": "CustomerServiceController",
        "m_customerService": [)" +
           list + R"(], "m_onRandomCustomerServiceEv": {"m_senderId": "desk", "m_eventId": "staff_away"}}],
        "children": [)" +
           children + "]}]";
}

TEST_F(Lobby, TheServiceDeskShowsOneFigureAndTellsWhichOthersAreAway) {
    for (int figures : {1, 3}) {
        SCOPED_TRACE(figures);
        EnterShop(Desk(figures));
        world_->LoadScene("Play");  // once more, to hear its start
        Frame();
        std::vector<int> shown;
        for (int i = 1; i <= figures; ++i) {
            if (Find("Figure" + std::to_string(i)).ActiveSelf()) shown.push_back(i);
        }
        ASSERT_EQ(shown.size(), 1u);
        std::vector<std::string> away;
        for (int i = 1; i <= figures; ++i) {
            if (i != shown[0]) away.push_back("heard staff_away" + std::to_string(i) + " 1");  // Global
        }
        EXPECT_EQ(Log(), away);
    }
}

// Three cashier figures; the aisle "fruit" asks for the third, "far" for one there is not.
TEST_F(Lobby, TheCheckoutShowsTheCashierFigureOfTheSelectedAisle) {
    test::ShopExtras extras;
    extras.templates = {{"cashiers/Anna", R"({"name": "Anna"})"},
                        {"cashiers/Ben", R"({"name": "Ben"})"},
                        {"cashiers/Cleo", R"({"name": "Cleo"})"},
                        {"aisledata/far", Aisle("far", 5)}};
    extras.controllers = R"({"name": "Chars", "components": [{"type": "KgmCharsSelector",
        "m_cashiers": ["cashiers/Anna", "cashiers/Ben", "cashiers/Cleo"], "m_cashierPlace": "Canvas/Main/Place",
        "m_cashierX": -317, "m_cashierY": 308}]})";
    struct Case {
        const char* aisle;
        const char* figure;
    };
    for (const Case& c : {Case{"", "Anna"}, Case{"fruit", "Cleo"}, Case{"far", "Anna"}}) {
        SCOPED_TRACE(c.aisle);
        EnterShop(R"([{"name": "Place", "rect": {"size": [600, 400]}}])", extras);
        System().SelectedAisle(c.aisle);
        world_->LoadScene("Play");
        Frame();
        const platform::SceneObject& place = Find("Place");
        ASSERT_EQ(place.ChildCount(), 1u);
        EXPECT_EQ(place.Child(0)->Name(), c.figure);
        const platform::RectTransform& figure = place.Child(0)->Transform();
        EXPECT_EQ(figure.anchorMin, (Vec2{1, 0}));
        EXPECT_EQ(figure.anchoredPosition, (Vec2{-317, 308}));
        EXPECT_FLOAT_EQ(figure.localScale.x, 0.8f);
    }
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "the aisle \"far\" asks for cashier 5 of 3"));
}

}  // namespace
}  // namespace tumblewick::supermarket
