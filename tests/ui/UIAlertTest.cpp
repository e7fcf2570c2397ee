/*
 * Drives an alert through a loaded scene the way a player would: the test shows it, chains on its
 * texts and callbacks, then taps a button at its place on the screen. The tap goes through the
 * button's onClick entry to OnYes or OnNo, which runs the bound callback. The callbacks append to
 * answers_, so that log records both which ones ran and in what order. The same alert object
 * serves a whole test, so these tests also depend on Show dropping what an earlier use left
 * behind.
 */
#include "src/ui/UIAlert.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "tests/ui/UiScene.h"

namespace quorvane::ui::test {
namespace {

// An alert, hidden, with a title, a description and a yes and a no button bound to it.
constexpr const char* kAlert = R"({
  "name": "Alert", "active": false, "rect": {"stretch": true},
  "components": [{"type": "UIAlert", "m_title": "Alert/Title", "m_desc": "Alert/Desc",
                  "m_buttonYes": "Alert/Yes", "m_buttonNo": "Alert/No"}],
  "children": [
    {"name": "Title", "components": [{"type": "Text"}]},
    {"name": "Desc", "components": [{"type": "Text"}]},
    {"name": "Yes", "rect": {"anchors": [0, 0], "pos": [300, 150], "size": [120, 80]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Alert", "method": "UIAlert.OnYes"}]}]},
    {"name": "No", "rect": {"anchors": [0, 0], "pos": [500, 150], "size": [120, 80]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Alert", "method": "UIAlert.OnNo"}]}]}
  ]
})";

class UIAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_.Load(platform::Json::parse(kAlert));
        scene_.Frame();
        // The scene owns the alert, and this pointer is borrowed from it. The lookup works
        // although the alert is loaded inactive.
        alert_ = scene_.Get("Alert").GetComponent<UIAlert>();
    }

    // Reads the object's own active flag, not that of its parents, so a button can be told hidden
    // or shown apart from the alert around it.
    bool Shown(const char* path) { return scene_.Get(path).ActiveSelf(); }
    const std::string& TextOf(const char* path) {
        return scene_.Get(path).GetComponent<platform::Text>()->text;
    }

    UiScene scene_;
    UIAlert* alert_ = nullptr;
    Log answers_;
};

TEST_F(UIAlertTest, OnlyTheBoundButtonsShowAndEachCallsItsCallbackOnceThenHides) {
    struct Case {
        const char* name;
        bool bindYes;
        bool bindNo;
        const char* press;
    };
    const Case cases[] = {
        {"yes of a yes-only alert", true, false, "Alert/Yes"},
        {"yes of a yes/no alert", true, true, "Alert/Yes"},
        {"no of a yes/no alert", true, true, "Alert/No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers_.clear();
        alert_->Show(true).SetTitle("Leave?").SetDescription("Your picture stays in the album.");
        // Binding is what makes a button appear: after Show, a button with no callback stays
        // hidden, as the no button does in the first case.
        if (c.bindYes) alert_->BindYes([this] { answers_.push_back("yes"); });
        if (c.bindNo) alert_->BindNo([this] { answers_.push_back("no"); });
        EXPECT_TRUE(Shown("Alert"));
        EXPECT_EQ(TextOf("Alert/Title"), "Leave?");
        EXPECT_EQ(Shown("Alert/Yes"), c.bindYes);
        EXPECT_EQ(Shown("Alert/No"), c.bindNo);

        scene_.Tap(c.press);
        // Comparing with a std::string compares the characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(answers_, Log{c.press == std::string("Alert/Yes") ? "yes" : "no"});
        EXPECT_FALSE(Shown("Alert"));
        EXPECT_EQ(TextOf("Alert/Title"), "");
        EXPECT_EQ(TextOf("Alert/Desc"), "");

        // The answered alert is gone, and a press where its button was calls nothing.
        scene_.Tap(c.press);
        EXPECT_EQ(answers_.size(), 1u);
    }
}

TEST_F(UIAlertTest, ShowingClearsWhatTheAlertWasGivenBefore) {
    alert_->Show(true).SetTitle("Old").BindYes([this] { answers_.push_back("old yes"); });
    alert_->Show(true);
    EXPECT_EQ(TextOf("Alert/Title"), "");
    EXPECT_FALSE(Shown("Alert/Yes"));
    // The yes button is hidden here and can't be tapped, so the handler is called directly. With
    // no callback bound it must still close the alert, without running the one from the first
    // Show.
    alert_->OnYes();
    EXPECT_TRUE(answers_.empty());
    EXPECT_FALSE(Shown("Alert"));
}

// A dialog that leads to another one: the second question must stay on the screen.
TEST_F(UIAlertTest, ACallbackMayOpenTheAlertAgain) {
    // The callback calls Show while the first press is still being handled. An alert that hid
    // itself or cleared its texts after running the callback would wipe out the second question.
    alert_->Show(true).SetTitle("Delete the picture?").BindYes([this] {
        answers_.push_back("yes");
        alert_->Show(true).SetTitle("Really?").BindNo([this] { answers_.push_back("no"); });
    });
    scene_.Tap("Alert/Yes");
    EXPECT_TRUE(Shown("Alert"));
    EXPECT_EQ(TextOf("Alert/Title"), "Really?");
    // The second question bound just a no callback, so the yes button of the first must not carry
    // over.
    EXPECT_FALSE(Shown("Alert/Yes"));
    scene_.Tap("Alert/No");
    EXPECT_EQ(answers_, (Log{"yes", "no"}));
    EXPECT_FALSE(Shown("Alert"));
}

}  // namespace
}  // namespace quorvane::ui::test
