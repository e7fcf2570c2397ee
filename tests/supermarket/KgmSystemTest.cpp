// The cart and the aisles' random draws, on aisle data made in the test.
#include "src/supermarket/KgmSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/services/Log.h"
#include "src/supermarket/KgmAisleData.h"

namespace tumblewick::supermarket {
namespace {

// The caller owns the aisle. InitData() runs last so that it sees the finished list of goods;
// goods added afterwards would not have been there for it.
std::unique_ptr<KgmAisleData> Aisle(const std::string& id, const std::vector<std::string>& goods) {
    auto aisle = std::make_unique<KgmAisleData>();
    aisle->Id = id;
    for (const std::string& good : goods) aisle->GroceryItems.push_back({good, nullptr, 100});
    aisle->InitData();
    return aisle;
}

// Keeps order and repeats, so a test can compare the exact sequence or put the ids in a set when
// the order is random.
std::vector<std::string> Ids(const std::vector<GroceryItemData>& items) {
    std::vector<std::string> ids;
    for (const GroceryItemData& item : items) ids.push_back(item.Id);
    return ids;
}

TEST(KgmAisleData, RandomGoodsAreDistinctNeverTheExceptionAndFewerWhenTheAisleIsShort) {
    const auto two = Aisle("two", {"apple", "pear"});
    // The draw is random, so it is repeated to give a wrong pick a chance to show. With "APPLE"
    // excluded whatever its case, only "pear" is left, and one good comes back although two were
    // asked for.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Ids(two->GetRandomGroceryItems(2, "APPLE")), std::vector<std::string>{"pear"});
    const auto three = Aisle("three", {"apple", "pear", "plum"});
    for (int i = 0; i < 20; ++i) {
        const std::vector<std::string> drawn = Ids(three->GetRandomGroceryItems(5, {}));
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u);
    }
    EXPECT_TRUE(three->GetRandomGroceryItems(0, {}).empty());
}

// The second "apple" at position 2 ends the index, so "plum" behind it is not found by
// GetGroceryItem(). GetGroceryItemIndex() still finds it at 3, ignoring case, and returns -1 for
// an unknown id.
TEST(KgmAisleData, TheIndexStopsAtARepeatedId) {
    const auto aisle = Aisle("dup", {"apple", "pear", "apple", "plum"});
    EXPECT_NE(aisle->GetGroceryItem("pear"), nullptr);
    EXPECT_EQ(aisle->GetGroceryItem("plum"), nullptr);
    EXPECT_EQ(aisle->GetGroceryItemIndex("PLUM"), 3);
    EXPECT_EQ(aisle->GetGroceryItemIndex("kiwi"), -1);
}

class Cart : public ::testing::Test {
protected:
    platform::ScopedLogCapture log_;
    // The system is given raw pointers to these aisles. They are declared before it and so
    // destroyed after it. Six goods leave one over when five are drawn.
    std::unique_ptr<KgmAisleData> fruit_ = Aisle("fruit", {"apple", "pear", "plum", "kiwi", "lime", "fig"});
    std::unique_ptr<KgmAisleData> bakery_ = Aisle("bakery", {"bread", "bun", "cake"});
    KgmSystem system_;
};

TEST_F(Cart, WithoutAnAisleThereIsNothingToCheckOut) {
    // The cart does hold an entry here, but with no aisle added there is nothing to look it up in.
    system_.AddCurrentGrocery("fruit", "apple");
    EXPECT_TRUE(system_.GetCurrentGroceries().empty());
}

TEST_F(Cart, WithoutAMapAnEmptyCartChecksOutFiveGoodsOfTheFirstAisle) {
    system_.AddAisleData(fruit_.get());
    system_.AddAisleData(bakery_.get());
    const std::vector<std::string> drawn = Ids(system_.GetCurrentGroceries());
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 5u);
    for (const std::string& id : drawn) EXPECT_NE(fruit_->GetGroceryItem(id), nullptr) << id;

    // One good in the cart is enough to end the random draw. The goods come back in the order they
    // were added, not in the aisle's order, where "apple" is first.
    system_.AddCurrentGrocery("fruit", "pear");
    system_.AddCurrentGrocery("fruit", "apple");
    EXPECT_EQ(Ids(system_.GetCurrentGroceries()), (std::vector<std::string>{"pear", "apple"}));
}

TEST_F(Cart, WithAMapEveryAislesGoodsInAisleOrderAndNothingForAnEmptyCart) {
    system_.AddAisleData(fruit_.get());
    system_.AddAisleData(bakery_.get());
    // The temporary aisle is destroyed at the end of this statement, so the test depends on its
    // pointer not being kept.
    system_.AddAisleData(Aisle("fruit", {"other"}).get());  // a second aisle of that id is not added
    IncrementalMapData map("Map");
    // Lists the aisles in the opposite order to the one they were added in. The result below
    // starts with "fig", so the order of adding aisles decides, not the map's.
    map.AisleIds = {"bakery", "fruit"};
    system_.SelectedIncrementalMap(map);
    // With a map selected, an empty cart stays empty; the draw of five goods applies only without
    // one.
    EXPECT_TRUE(system_.GetCurrentGroceries().empty());
    system_.AddCurrentGrocery("bakery", "bun");
    system_.AddCurrentGrocery("fruit", "fig");
    system_.AddCurrentGrocery("bakery", "cake");
    EXPECT_EQ(Ids(system_.GetCurrentGroceries()), (std::vector<std::string>{"fig", "bun", "cake"}));
    EXPECT_EQ(system_.GetIncrementalGroceriesCount(), 3);
    EXPECT_EQ(system_.GetCurrentGroceriesTotal("bakery"), 2);
    EXPECT_EQ(system_.GetCurrentGroceriesTotal("dairy"), 0);
}

TEST_F(Cart, AGoodItsAisleDoesNotSellIsLeftOutAndLogged) {
    system_.AddAisleData(fruit_.get());
    system_.AddCurrentGrocery("fruit", "apple");
    // The aisle is known but the good is not. Only this entry is dropped, and "apple" still comes
    // through.
    system_.AddCurrentGrocery("fruit", "donut");
    EXPECT_EQ(Ids(system_.GetCurrentGroceries()), std::vector<std::string>{"apple"});
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "\"donut\" from the aisle \"fruit\""));
}

TEST_F(Cart, ClearingForgetsTheMapAndTheAislesButNotTheSelectedAisle) {
    system_.AddAisleData(fruit_.get());
    // SelectedAisle() with an argument sets the aisle and without one reads it;
    // SelectedIncrementalMap() works the same way.
    system_.SelectedAisle("fruit");
    system_.SelectedIncrementalMap(IncrementalMapData("Map"));
    system_.AddCurrentGrocery("fruit", "apple");
    system_.ClearCurrentGroceries();
    EXPECT_FALSE(system_.SelectedIncrementalMap());
    EXPECT_TRUE(system_.AisleDatas().empty());
    EXPECT_EQ(system_.GetCurrentGroceriesTotal("fruit"), 0);
    EXPECT_EQ(system_.SelectedAisle(), "fruit");
}

}  // namespace
}  // namespace tumblewick::supermarket
