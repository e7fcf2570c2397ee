/*
 * Checks CObservable and WObservable: one typed test runs the shared subscription behaviour
 * against both, and a plain test for each covers further cases. Callbacks append to a local list
 * or count calls, so order, repeats and silence can be compared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/core/CObservable.h"
#include "src/core/WObservable.h"

namespace quorvane::core {
namespace {

// Both observables call their subscribers in the order subscribed, twice for a
// callback subscribed twice, on every Next whether or not the value changed.
template <class Observable>
class Observables : public ::testing::Test {};
using ObservableTypes = ::testing::Types<CObservable<int>, WObservable<int>>;
TYPED_TEST_SUITE(Observables, ObservableTypes);

TYPED_TEST(Observables, NextTellsEverySubscriptionInOrderEachTime) {
    TypeParam observable;
    std::vector<std::string> heard;
    const auto first = [&](int v) { heard.push_back("first " + std::to_string(v)); };
    observable.Subscribe(first);
    const auto second = observable.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
    // Subscribing the same callback again makes a subscription of its own, so each 3 is heard as
    // first, second, first.
    observable.Subscribe(first);

    observable.Next(3);
    observable.Next(3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first 3", "second 3", "first 3", "first 3", "second 3", "first 3"}));

    heard.clear();
    EXPECT_TRUE(observable.Unsubscribe(second));
    EXPECT_FALSE(observable.Unsubscribe(second));
    observable.Next(4);
    // Removing the middle subscription leaves both of the first callback in place.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 4", "first 4"}));
    EXPECT_EQ(observable.Value, 4);
}

TEST(CObservable, SettingTheValueDirectlyTellsNoOneAndUnsubscribeDropsAll) {
    CObservable<std::string> observable;
    int calls = 0;
    observable.Subscribe([&](const std::string&) { ++calls; });
    observable.Value = "quiet";
    EXPECT_EQ(calls, 0);
    // Without an argument it drops all subscriptions; Next still stores the value afterwards.
    observable.Unsubscribe();
    observable.Next("loud");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(observable.Value, "loud");
}

TEST(WObservable, StartsWithoutTellingAndBroadcastRepeatsTheValue) {
    WObservable<float> observable(0.5f);
    std::vector<float> heard;
    observable.Subscribe([&](float v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());
    observable.Broadcast();
    observable.Clear();
    // Nobody is subscribed after Clear, so 1.0 is not added and heard holds just the 0.5 from
    // Broadcast.
    observable.Next(1.0f);
    EXPECT_EQ(heard, std::vector<float>{0.5f});
}

}  // namespace
}  // namespace quorvane::core
