// The consent popup: in its scene only, until accepted once; locked while it animates; the
// policy and terms links through the gate.
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "tests/rating/PopupWorld.h"

namespace privacypolicy::test {
namespace {

using rategamesystem::test::PopupWorld;

// Plays the consent popup through a whole PopupWorld: a test starts or loads a scene, lets seconds
// pass, taps objects by path, then checks the manager's flags, the saved file or the list of
// opened addresses. Showing and locked are separate states: the popup counts as showing from the
// moment its scene loads, yet its buttons stay locked through the wait and the appear chain.
// Acceptance goes straight to the data file, whereas a link has to pass the gate first. Template
// edits come before Start, so that the managers are built from the edited content.
constexpr const char* kPanel = "Engine/PrivacyPolicyManager/Content/Panel";
constexpr const char* kPolicy = "https://posyvale.example/privacy";
constexpr const char* kTerms = "https://posyvale.example/terms";

std::string Button(const std::string& name) {
    return std::string(kPanel) + "/" + name;
}

class PrivacyPolicyManagerTest : public ::testing::Test {
protected:
    // Past the half-second wait and the appear chain.
    void Settle() { world_.Seconds(1.0f); }
    float ContentAlpha() {
        return world_.Find("Engine/PrivacyPolicyManager/Content")
            .GetComponent<platform::CanvasGroup>()
            ->alpha;
    }

    // Declared before the world, so it is already capturing while the world is built and still is
    // while the world is torn down.
    platform::ScopedLogCapture log_;
    PopupWorld world_;
};

TEST_F(PrivacyPolicyManagerTest, ShowsOnlyInItsSceneAndComesBackThereUntilAccepted) {
    world_.Start("Room");
    EXPECT_FALSE(world_.Consent().IsShowing());
    world_.Load("Menu");
    EXPECT_TRUE(world_.Consent().IsShowing());
    // Showing does not yet mean visible: during the wait the popup is up with its content fully
    // transparent.
    EXPECT_EQ(ContentAlpha(), 0.0f);
    world_.Load("Room");
    EXPECT_FALSE(world_.Consent().IsShowing());
    // Back in the menu before accepting: from the wait again.
    world_.Load("Menu");
    EXPECT_TRUE(world_.Consent().IsShowing());
    EXPECT_TRUE(world_.Consent().IsLocked());
    world_.Start("Menu");
    EXPECT_TRUE(world_.Consent().IsShowing());
}

TEST_F(PrivacyPolicyManagerTest,
       AcceptIsSavedAtOnceAndTheConsentNeverShowsAgainEvenAfterResettingThePersisters) {
    world_.Start("Menu");
    Settle();
    // The wait and the appear chain take 0.5 + 0.3 = 0.8 s, so the 1.0 s of Settle() is past both.
    EXPECT_FALSE(world_.Consent().IsLocked());
    world_.Tap(Button("Accept"));
    // Read before any time passes, so the save cannot depend on the disappear chain finishing.
    EXPECT_EQ(world_.DataFile("privacypolicy.txt"), R"({"m_firstStart":false})");
    world_.Seconds(0.5f);
    EXPECT_FALSE(world_.Consent().IsShowing());

    auto* persisters = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::core::GamePersisters>();
    // Resetting and then saving everything is the sequence that would put the flag back to true if
    // this record took part in it.
    persisters->ResetPersisters();
    persisters->SaveAll();
    world_.Load("Room");
    world_.Load("Menu");
    EXPECT_FALSE(world_.Consent().IsShowing());
    world_.Start("Menu");
    EXPECT_FALSE(world_.Consent().IsShowing());
    EXPECT_EQ(world_.DataFile("privacypolicy.txt"), R"({"m_firstStart":false})");
}

TEST_F(PrivacyPolicyManagerTest, TapsDuringTheWaitTheAppearAndTheDisappearDoNothing) {
    world_.Start("Menu");
    struct Moment {
        const char* name;
        float after;  // seconds since the popup was asked for
    };
    // The wait is 0.5 s, the appear chain 0.3 s.
    for (const Moment m : {Moment{"waiting", 0.2f}, Moment{"appearing", 0.6f}}) {
        SCOPED_TRACE(m.name);
        // Loading the scene again restarts the wait, so each moment is measured from zero: 0.2 s
        // falls inside the wait, 0.6 s between its end at 0.5 s and the end of the appear chain at
        // 0.8 s.
        world_.Load("Menu");
        world_.Seconds(m.after);
        EXPECT_TRUE(world_.Consent().IsLocked());
        world_.Tap(Button("Accept"));
        world_.Tap(Button("PrivacyPolicy"));
        EXPECT_TRUE(world_.ConsentData().FirstStart());
        EXPECT_FALSE(world_.Gate().IsAsking());
        // The shade keeps the scene's button below from the touch.
        EXPECT_EQ(world_.Scene(), "Menu");
    }
    Settle();
    world_.Tap(Button("Accept"));
    // The taps below prove something only while the disappear chain still holds the lock, so the
    // test stops here if it does not.
    ASSERT_TRUE(world_.Consent().IsLocked());
    world_.Tap(Button("Terms"));
    EXPECT_FALSE(world_.Gate().IsAsking());
    world_.Tap("Canvas/Under");
    EXPECT_EQ(world_.Scene(), "Menu");
}

TEST_F(PrivacyPolicyManagerTest, PressedButtonsShrinkWhileUnlocked) {
    world_.Start("Menu");
    Settle();
    platform::SceneObject& accept = world_.Find(Button("Accept"));
    // The handlers are called directly, which lets the scale be read between press and release.
    world_.Consent().OnButtonPressed(accept.GetComponent<platform::Image>());
    EXPECT_FLOAT_EQ(accept.Transform().localScale.x, 0.95f);
    world_.Consent().OnButtonUnpressed(accept.GetComponent<platform::Image>());
    EXPECT_FLOAT_EQ(accept.Transform().localScale.x, 1.0f);
    // The load starts the wait again and with it the lock, so the same press now leaves the scale
    // at 1.
    world_.Load("Menu");
    world_.Consent().OnButtonPressed(accept.GetComponent<platform::Image>());
    EXPECT_FLOAT_EQ(accept.Transform().localScale.x, 1.0f);
}

TEST_F(PrivacyPolicyManagerTest, ThePolicyAndTermsOpenTheConfiguredAddressOnlyThroughTheGate) {
    world_.Start("Menu");
    Settle();
    struct Case {
        const char* button;
        const char* url;
    };
    // Grows with each answered gate and is compared whole: the second link must find only the
    // policy address before its answer, and both addresses in order after it.
    std::vector<std::string> opened;
    for (const Case c : {Case{"PrivacyPolicy", kPolicy}, Case{"Terms", kTerms}}) {
        SCOPED_TRACE(c.button);
        world_.Tap(Button(c.button));
        // An assertion that ends the test, because CurrentAnswer() is dereferenced below and needs
        // a gate that is asking.
        ASSERT_TRUE(world_.Gate().IsAsking());
        EXPECT_EQ(world_.Opened(), opened);
        world_.Seconds(0.4f);
        world_.Answer(*world_.Gate().CurrentAnswer());
        opened.push_back(c.url);
        EXPECT_EQ(world_.Opened(), opened);
        // Following a link is not acceptance, so the popup stays, and it also shows again after
        // the restart below.
        EXPECT_TRUE(world_.Consent().IsShowing());
        world_.Start("Menu");
        Settle();
    }
}

TEST_F(PrivacyPolicyManagerTest, AnEmptyPolicyAddressIsLoggedAndOpensNothing) {
    world_.EditTemplate("systems/PrivacyPolicyManager.json",
                        [](platform::Json& j) { j["components"][0]["m_privacyPolicyURL"] = ""; });
    world_.Start("Menu");
    Settle();
    world_.Tap(Button("PrivacyPolicy"));
    // The empty address is caught before the gate, so nobody is asked a question that leads
    // nowhere.
    EXPECT_FALSE(world_.Gate().IsAsking());
    EXPECT_TRUE(world_.Opened().empty());
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "there is no address to open"));
}

TEST_F(PrivacyPolicyManagerTest, MissingChainsNeitherLockTheButtonsNorLeaveThePopupUp) {
    // Every chain of the popup gone: it shows whole after the wait, and Accept closes it at once.
    world_.EditTemplate("systems/PrivacyPolicyManager.json", [](platform::Json& j) {
        // Erases from the second component on, so each list needs at least one. ContentAlpha()
        // still reads the content's CanvasGroup afterwards, so that one has to come first in its
        // list.
        const auto keepFirst = [](platform::Json& components) {
            components.erase(components.begin() + 1, components.end());
        };
        keepFirst(j["children"][0]["components"]);                 // the shade
        keepFirst(j["children"][1]["components"]);                 // the content
        keepFirst(j["children"][1]["children"][0]["components"]);  // the panel
    });
    world_.Start("Menu");
    // Past the 0.5 s wait but short of 0.8 s: with its chains in place the popup would still be
    // locked at this point.
    world_.Seconds(0.6f);
    EXPECT_FALSE(world_.Consent().IsLocked());
    EXPECT_EQ(ContentAlpha(), 1.0f);
    world_.Tap(Button("Accept"));
    EXPECT_FALSE(world_.Consent().IsShowing());
    EXPECT_FALSE(world_.Consent().IsLocked());
}

TEST_F(PrivacyPolicyManagerTest, ABuildWithoutTheConsentPopupNeverShowsIt) {
    world_.EditTemplate("systems/PtdSystem.json",
                        [](platform::Json& j) { j["components"][0]["m_PPTosActive"] = false; });
    world_.Start("Menu");
    EXPECT_FALSE(world_.Consent().IsShowing());
}

}  // namespace
}  // namespace privacypolicy::test
