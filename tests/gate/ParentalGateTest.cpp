// The grown-ups' gate: only the right answer opens, once; everything else opens nothing.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "src/core/QrvEngine.h"
#include "tests/rating/PopupWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using rategamesystem::test::PopupWorld;

constexpr const char* kUrl = "https://posyvale.example/more";
// A plain character pointer, which is why the tests wrap it or the text joined to it in
// std::string before adding a path.
constexpr const char* kOverlay = "Engine/ParentalGate/Canvas/Overlay";

// Any two digits but the answer.
int WrongAnswer(int answer) {
    // 24 gives 25, and 98, the top of the answer range, gives 97. The result keeps two digits and
    // so can be typed on the gate's keys.
    return answer == 98 ? 97 : answer + 1;
}

// In "Room", where no consent popup shows.
class ParentalGateTest : public ::testing::Test {
protected:
    // Tests that need another scene or a program without the gate call Start again, which replaces
    // this world.
    void SetUp() override { world_.Start("Room"); }

    // Asks for the address and waits out the gate's show chain, which lets no touch through.
    void Ask(const std::string& url = kUrl) {
        // A failed ASSERT here leaves only Ask, not the test that called it.
        ASSERT_TRUE(world_.Gate().OpenLink(url));
        world_.Seconds(0.4f);
    }
    bool OverlayShown() { return world_.Find(kOverlay).ActiveSelf(); }

    // Declared before world_, so it is built first and destroyed last and captures the world's
    // messages from beginning to end.
    platform::ScopedLogCapture log_;
    PopupWorld world_;
};

TEST_F(ParentalGateTest, TheRightAnswerClosesTheGateAndOpensTheAddressOnce) {
    Ask();
    EXPECT_TRUE(OverlayShown());
    // Read while the question is up, since it belongs to the request being asked.
    const int answer = *world_.Gate().CurrentAnswer();
    world_.Answer(answer);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(world_.Gate().IsAsking());
    EXPECT_EQ(world_.Opened(), std::vector<std::string>{kUrl});
    // Thirty more frames give a second opening the time to show itself.
    world_.Frames(30);
    EXPECT_EQ(world_.Opened().size(), 1u);
}

TEST_F(ParentalGateTest, AWrongAnswerShakesSaysWrongClosesAndOpensNothingAndTheNextRequestDrawsAnew) {
    Ask();
    // Kept as text, to be compared with the sums drawn by later requests.
    const std::string question =
        world_.Find(kOverlay + std::string("/Panel/Question")).GetComponent<platform::Text>()->text;
    const int answer = *world_.Gate().CurrentAnswer();
    world_.Answer(WrongAnswer(answer));
    EXPECT_TRUE(world_.Find(kOverlay + std::string("/Panel/Wrong")).ActiveSelf());
    EXPECT_TRUE(world_.Playing("wrong"));
    // Keys do nothing while the shake plays, not even the right answer.
    world_.Answer(answer);
    // Long enough for the shake to end and the gate to close. The right answer typed meanwhile
    // must not have opened anything by then.
    world_.Seconds(1.5f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(world_.Opened().empty());

    // Twenty requests cannot all draw the sum just failed.
    bool drewAnew = false;
    // One new request could draw the same sum by chance, so the loop goes on until a different one
    // appears.
    for (int i = 0; i < 20 && !drewAnew; ++i) {
        ASSERT_TRUE(world_.Gate().OpenLink(kUrl));
        const std::string next =
            world_.Find(kOverlay + std::string("/Panel/Question")).GetComponent<platform::Text>()->text;
        drewAnew = next != question;
        // The sign of the failed try must be hidden again when a new question comes up.
        EXPECT_FALSE(world_.Find(kOverlay + std::string("/Panel/Wrong")).ActiveSelf());
        // Without this the next OpenLink would be refused, as a request made while the gate asks
        // is dropped.
        world_.Gate().Cancel();
    }
    EXPECT_TRUE(drewAnew);
}

TEST_F(ParentalGateTest, DoubleZeroIsNeverTheAnswer) {
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(world_.Gate().OpenLink(kUrl));
        // A number below 100 divides by 11 just when its two digits are equal, as 0, 33 or 77 do,
        // so this rules out 00 and the other doubles too.
        EXPECT_NE(*world_.Gate().CurrentAnswer() % 11, 0);
        world_.Gate().Cancel();
    }
}

TEST_F(ParentalGateTest, TheCloseButtonCancelsAndNothingRuns) {
    bool passed = false;
    // Ask takes an action in place of an address. Cancelling must drop that action, not run it.
    ASSERT_TRUE(world_.Gate().Ask([&] { passed = true; }));
    world_.Seconds(0.4f);
    world_.Tap(kOverlay + std::string("/Panel/Close"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(world_.Gate().IsAsking());
    EXPECT_FALSE(passed);
}

TEST_F(ParentalGateTest, AskRunsItsActionOnlyWhenAnsweredRight) {
    int passed = 0;
    ASSERT_TRUE(world_.Gate().Ask([&] { ++passed; }));
    world_.Seconds(0.4f);
    world_.Answer(*world_.Gate().CurrentAnswer());
    EXPECT_EQ(passed, 1);
    // The action is all that runs: Ask by itself opens no address.
    EXPECT_TRUE(world_.Opened().empty());
}

TEST_F(ParentalGateTest, TouchesMeantForTheSceneBelowDoNothingWhileItAsks) {
    world_.Start("Menu");
    world_.Seconds(1.0f);
    // "Menu" brings up the consent popup. It has to be gone first, or the popup and not the gate
    // might be what stops the tap.
    world_.Consent().AcceptClick(nullptr);
    world_.Seconds(0.5f);
    ASSERT_FALSE(world_.Consent().IsShowing());
    Ask();
    // Canvas/Under covers the screen and would leave for "Room".
    world_.Tap("Canvas/Under");
    world_.Frame();
    EXPECT_EQ(world_.Scene(), "Menu");
    EXPECT_TRUE(world_.Gate().IsAsking());
}

TEST_F(ParentalGateTest, AddressesThatCannotBeOpenedAreRefusedWithNothingShown) {
    // An empty address, two other schemes, https with nothing after it, a leading dash and a space
    // inside. Each is turned down before a question is drawn.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "-https://x", "https://a b"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(world_.Gate().OpenLink(url));
        EXPECT_FALSE(world_.Gate().IsAsking());
        EXPECT_FALSE(OverlayShown());
    }
    // The message quotes the address, so the log tells which link was refused.
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error,
                              "grown-ups' gate: refusing the address \"file:///etc/passwd\""));
    EXPECT_TRUE(world_.Opened().empty());
}

TEST_F(ParentalGateTest, ARequestWhileAskingIsDroppedAndTheFirstStays) {
    Ask();
    // The second request is turned away, not queued: the answer that follows opens the first
    // address and nothing after it.
    EXPECT_FALSE(world_.Gate().OpenLink("https://posyvale.example/other"));
    world_.Answer(*world_.Gate().CurrentAnswer());
    EXPECT_EQ(world_.Opened(), std::vector<std::string>{kUrl});
}

TEST_F(ParentalGateTest, LeavingTheSceneCancelsTheRequest) {
    Ask();
    // Changes the scene with the question still up. The request must end with the scene it was
    // made in.
    world_.Load("Menu");
    EXPECT_FALSE(world_.Gate().IsAsking());
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(world_.Opened().empty());
}

TEST_F(ParentalGateTest, WithNoGateNothingOpens) {
    // The rate prompt's "ok" in a program without the gate.
    world_.WithoutSystem("systems/ParentalGate");
    // SetUp has already started a world with the gate, so it is started again for the removal to
    // take effect.
    world_.Start("Room");
    world_.Rate().Show(false);
    world_.Seconds(0.5f);
    world_.Tap("Engine/RateGameManager/Popup/Panel/ok");
    world_.Seconds(0.5f);
    // The prompt still records that it need not show again, though its link did not open.
    EXPECT_TRUE(world_.Rate().IsStopShowRate());
    // With no engine to ask for a gate the answer is false. The link is not opened directly as a
    // fallback.
    EXPECT_FALSE(OpenLinkThroughGate(nullptr, kUrl));
    EXPECT_TRUE(world_.Opened().empty());
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "there is no grown-ups' gate"));
}

// Uses a world of its own that is never started: the broken template is only read and checked.
TEST(ParentalGateContent, AGateWithoutTenKeysOrTwoAnswerBoxesIsRefused) {
    PopupWorld world;
    world.EditTemplate("systems/ParentalGate.json", [](platform::Json& j) {
        platform::Json& gate = j["components"][0];
        // Taking one entry from each list leaves nine keys and one box, so a single check has to
        // report both faults.
        gate["m_keys"].erase(gate["m_keys"].begin());
        gate["m_answerBoxes"].erase(gate["m_answerBoxes"].begin());
    });
    platform::ContentCatalog catalog(world.ContentRoot());
    const std::vector<std::string> errors = catalog.CheckAll();
    // Looks for a part of a message in the whole list, so the order of the errors and other
    // entries do not matter.
    const auto has = [&](const std::string& fragment) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(
        has("ParentalGate.json: ParentalGate: ParentalGate.m_keys: the gate needs ten different keys"));
    EXPECT_TRUE(has("ParentalGate.m_answerBoxes: the gate needs two answer boxes"));
}

}  // namespace
}  // namespace tumblewick::posyvale::test
