// The rate prompt: when it shows, what each answer does, the store link through the gate.
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "tests/rating/PopupWorld.h"

namespace rategamesystem::test {
namespace {

// Runs the rate prompt from the play count to the store address. Show decides from the stop flag,
// the consent popup and, if told to, the count; an answer then takes effect once its button's
// press chain has ended. "no" and "ok" set the stop flag and save it, "close" only hides the
// prompt, and "ok" goes on to the gate, which opens the store when answered correctly. Count and
// flag live in the rate record, which the tests set directly to reach a given state.
constexpr const char* kPopup = "Engine/RateGameManager/Popup";
constexpr const char* kStore = "https://posyvale.example/rate/android";

std::string ButtonPath(const std::string& name) {
    return std::string(kPopup) + "/Panel/" + name;
}

// Started in "Room", where no consent popup waits, so the rate popup is the only one.
class RateGameManagerTest : public ::testing::Test {
protected:
    void SetUp() override { world_.Start("Room"); }

    // Passing false skips the count check, so the prompt shows even with no plays counted,
    // provided it has not been stopped.
    void ShowAndSettle() {
        world_.Rate().Show(false);
        world_.Seconds(0.5f);
    }
    // The button's press chain ends before the answer takes effect.
    void Press(const std::string& button) {
        world_.Tap(ButtonPath(button));
        world_.Seconds(0.3f);
    }

    platform::ScopedLogCapture log_;
    PopupWorld world_;
};

TEST_F(RateGameManagerTest, ShowsWhenDueOrAskedUnlessStoppedAndStartsTheCountAgainInTheSavedFile) {
    struct Case {
        const char* name;
        int counter;
        bool stopped;
        // False asks for the prompt whatever the count; the stop flag still holds it back.
        bool checkCounter;
        bool shows;
    };
    for (const Case c :
         {Case{"due at three", 3, false, true, true}, Case{"due above three", 5, false, true, true},
          Case{"not due at two", 2, false, true, false},
          Case{"asked with none counted", 0, false, false, true},
          Case{"stopped though due", 5, true, true, false},
          Case{"stopped and asked", 0, true, false, false}}) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the prompt is hidden and both values are set again before
        // each Show.
        world_.Rate().Hide();
        world_.RateData().RateGameCount(c.counter);
        world_.RateData().StopRateGame(c.stopped);
        world_.Rate().Show(c.checkCounter);
        EXPECT_EQ(world_.Rate().IsShowing(), c.shows);
        EXPECT_EQ(world_.Find(kPopup).ActiveSelf(), c.shows);
        // Showing uses up the count, so five plays become 0, while a refused Show leaves two plays
        // at 2.
        EXPECT_EQ(world_.RateData().RateGameCount(), c.shows ? 0 : c.counter);
        if (c.shows) {
            // The test makes no save call, so Show itself must have written the reset count.
            EXPECT_EQ(world_.DataFile("ratedata.txt"), R"({"m_stopRateGame":false,"m_counter":0})");
        }
    }
}

TEST_F(RateGameManagerTest, CountsPlaysTowardsTheThreshold) {
    EXPECT_FALSE(world_.Rate().IsExceedCounter());
    // The threshold is three and inclusive: two plays are not enough, the third is.
    world_.Rate().AddCount();
    world_.Rate().AddCount();
    EXPECT_FALSE(world_.Rate().IsExceedCounter());
    world_.Rate().AddCount();
    EXPECT_TRUE(world_.Rate().IsExceedCounter());
    // Counted plays wait for the next save of all persisters.
    EXPECT_EQ(world_.DataFile("ratedata.txt"), R"({"m_stopRateGame":false,"m_counter":0})");
}

// A world of its own for each answer, so each starts from a fresh data folder.
TEST(RateGameManagerAnswers, NoAndOkStopThePromptForGoodAlsoAfterARestartWhileCloseOnlyHidesIt) {
    struct Case {
        const char* button;
        bool stops;
    };
    for (const Case c : {Case{"no", true}, Case{"close", false}, Case{"ok", true}}) {
        SCOPED_TRACE(c.button);
        PopupWorld world;
        world.Start("Room");
        world.Rate().Show(false);
        world.Seconds(0.5f);
        world.Tap(ButtonPath(c.button));
        world.Seconds(0.3f);
        EXPECT_FALSE(world.Rate().IsShowing());
        EXPECT_EQ(world.Rate().IsStopShowRate(), c.stops);
        // Looks for the flag alone, so the check does not depend on the rest of the record.
        EXPECT_EQ(world.DataFile("ratedata.txt").find("\"m_stopRateGame\":true") != std::string::npos,
                  c.stops);

        // Starting the same world again keeps its data folder, so this acts as a restart of the
        // game.
        world.Start("Room");
        // Three plays make the prompt due, leaving the stop flag as the one thing that can keep it
        // away.
        world.RateData().RateGameCount(3);
        world.Rate().Show(true);
        EXPECT_EQ(world.Rate().IsShowing(), !c.stops);
        world.Rate().Hide();
        world.Rate().Show(false);
        EXPECT_EQ(world.Rate().IsShowing(), !c.stops);
    }
}

TEST_F(RateGameManagerTest, OkIsSavedAsAnAnswerBeforeTheGateAndOpensTheStoreOnlyWhenTheGateIsAnswered) {
    ShowAndSettle();
    Press("ok");
    EXPECT_TRUE(world_.Gate().IsAsking());
    EXPECT_TRUE(world_.Opened().empty());
    // Checked while the gate is still asking, so the answer is stored however the gate ends.
    EXPECT_EQ(world_.DataFile("ratedata.txt"), R"({"m_stopRateGame":true,"m_counter":0})");
    world_.Seconds(0.4f);
    world_.Answer(*world_.Gate().CurrentAnswer());
    EXPECT_EQ(world_.Opened(), std::vector<std::string>{kStore});

    // A child who taps "ok" and fails the gate is not asked again either.
    world_.Start("Room");
    // Clears the flag left by the first half, which would otherwise keep the prompt from showing.
    world_.RateData().StopRateGame(false);
    ShowAndSettle();
    Press("ok");
    world_.Seconds(0.4f);
    world_.Answer(0);
    world_.Seconds(1.5f);
    EXPECT_FALSE(world_.Gate().IsAsking());
    // The list still holds the address from the first half; an unchanged single entry means the
    // failed gate opened nothing.
    EXPECT_EQ(world_.Opened(), std::vector<std::string>{kStore});
    world_.Rate().Show(false);
    EXPECT_FALSE(world_.Rate().IsShowing());
}

TEST_F(RateGameManagerTest, TheStoreAddressFollowsTheBuildsStore) {
    struct Case {
        bool isAmazon;
        const char* url;
    };
    for (const Case c : {Case{false, kStore}, Case{true, "https://posyvale.example/rate/amazon"}}) {
        SCOPED_TRACE(c.url);
        world_.EditTemplate("systems/PtdSystem.json",
                            [&](platform::Json& j) { j["components"][0]["IsAmazon"] = c.isAmazon; });
        // The fixture has already started once with the unedited template, so the edit takes hold
        // only with this new start.
        world_.Start("Room");
        EXPECT_EQ(world_.Rate().Url(), c.url);
    }
}

TEST_F(RateGameManagerTest, AnEmptyStoreAddressOpensNothingButTheAnswerStillStopsThePrompt) {
    world_.EditTemplate("systems/RateGameManager.json",
                        [](platform::Json& j) { j["components"][0]["m_rateGameUrlAndroid"] = ""; });
    world_.Start("Room");
    ShowAndSettle();
    Press("ok");
    EXPECT_FALSE(world_.Gate().IsAsking());
    EXPECT_TRUE(world_.Opened().empty());
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "there is no address to open"));
    EXPECT_TRUE(world_.Rate().IsStopShowRate());
}

TEST_F(RateGameManagerTest, AButtonWithoutItsPressChainAnswersAtOnce) {
    // The "no" button loses its press tween.
    world_.EditTemplate("systems/RateGameManager.json", [](platform::Json& j) {
        platform::Json& components = j["children"][0]["children"][1]["children"][3]["components"];
        // Guards the fixed indexes above: if the template's order changes, this leaves the lambda
        // before the erase can remove another component, and the test is marked failed.
        ASSERT_EQ(components[2]["m_tweenData"]["m_id"], "onpressno");
        components.erase(2);
    });
    world_.Start("Room");
    ShowAndSettle();
    // Tapped without Press() and its 0.3 s, since the answer must take effect within the tap
    // itself.
    world_.Tap(ButtonPath("no"));
    EXPECT_FALSE(world_.Rate().IsShowing());
    EXPECT_TRUE(world_.Rate().IsStopShowRate());
}

TEST_F(RateGameManagerTest, ASecondPressWhileTheFirstPlaysIsIgnored) {
    ShowAndSettle();
    // The order matters: "close" does not set the stop flag and "no" does, so a flag still false
    // at the end shows that the second press was dropped.
    world_.Tap(ButtonPath("close"));
    world_.Tap(ButtonPath("no"));
    world_.Seconds(0.3f);
    EXPECT_FALSE(world_.Rate().IsShowing());
    EXPECT_FALSE(world_.Rate().IsStopShowRate());
}

TEST_F(RateGameManagerTest, WaitsWhileTheConsentPopupShowsAndKeepsTheCount) {
    world_.Start("Menu");
    ASSERT_TRUE(world_.Consent().IsShowing());
    // Enough plays to be due, so only the consent popup can be what holds the prompt back.
    world_.RateData().RateGameCount(3);
    world_.Rate().Show(true);
    EXPECT_FALSE(world_.Rate().IsShowing());
    // The count survives the refused Show, so the prompt is still due once consent is out of the
    // way.
    EXPECT_EQ(world_.RateData().RateGameCount(), 3);
}

}  // namespace
}  // namespace rategamesystem::test
