/*
 * Checks how screens replace or stack on each other, what listeners are told and when, and how
 * touch targets drive the switches. A switch goes to the manager, which accepts or refuses it,
 * activates the new screen at once and keeps a leaving one active until its hide tween is over.
 * Listeners hear a \"will\" state when a tween begins and a \"did\" state when it ends.
 * ScreensScene builds the common setup with known tween lengths, and the tests run the clock to
 * moments just after those tweens should end.
 */
#include "src/ui/CViewManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Log.h"
#include "src/ui/CScreen.h"
#include "src/ui/CScreenManager.h"
#include "tests/tween/TweenJson.h"
#include "tests/ui/UiScene.h"

namespace quorvane::ui::test {
namespace {

using platform::Json;
using tween::test::MoveJson;

const char* StateName(ViewState state) {
    switch (state) {
        case ViewState::WillAppear:
            return "WillAppear";
        case ViewState::DidAppear:
            return "DidAppear";
        case ViewState::WillDisappear:
            return "WillDisappear";
        case ViewState::DidDisappear:
            return "DidDisappear";
    }
    // The switch has no default, so a compiler can warn about a state it does not handle; a value
    // outside the enum ends up here.
    return "?";
}

// Keeps one line for each call, such as \"b WillAppear\", so that a test can compare the order
// across screens.
struct RecordingListener : IViewListener {
    Log log;
    void OnChangeVisibility(const std::string& viewId, ViewState state) override {
        log.push_back(viewId + " " + StateName(state));
    }
};

// A screen with a show tween and a hide tween of the given lengths; none for a length of 0.
Json ScreenJson(const std::string& name, bool isDefault, float showSeconds, float hideSeconds) {
    // The array is spelled out because a braced list may be read as an object or a single value,
    // and push_back below needs an array.
    Json components =
        Json::array({{{"type", "CScreen"}, {"m_data", {{"m_viewId", name}, {"m_isDefault", isDefault}}}}});
    if (showSeconds > 0) components.push_back(MoveJson("onshowscreen", 0, showSeconds));
    // The hide id is in mixed case and the show id in lower case, yet both tweens play in the
    // tests below. Screen ids differ in this: they must match exactly.
    if (hideSeconds > 0) components.push_back(MoveJson("OnHideScreen", 0, hideSeconds));
    return {{"name", name}, {"components", components}};
}

// A touch target at `pos` from its parent's lower-left corner that switches screen `viewId`.
Json NavigatorJson(const std::string& name, Json anchors, Json pos, const std::string& viewId, bool flag,
                   Json listeners) {
    return {{"name", name},
            {"rect", {{"anchors", std::move(anchors)}, {"pos", std::move(pos)}, {"size", {60, 60}}}},
            {"components",
             {{{"type", "Image"}},
              {{"type", "ScreenNavigator"},
               {"m_data", {{"m_viewId", viewId}, {"m_flag", flag}}},
               {"m_listeners", std::move(listeners)}}}}};
}

// Screens a (default, shown in 0.2 s, hidden in 0.2 s), b (shown in 0.3 s, hidden in 0.1 s) and
// c (no tweens) under one screen manager, driven by a scene starter as in a scene. OpenB (at
// 100, 100) shows b and switches Dim1 and Dim2 with it; CloseB, on b at the centre, hides it.
class ScreensScene : public UiScene {
public:
    ScreensScene(tween::TweenerType type, bool isStackable) {
        Load(Json{{"name", "Ui"},
                  {"children",
                   {{{"name", "Starter"},
                     {"components", {{{"type", "SceneStarter"}, {"m_sceneControllerObjs", {"Ui/Screens"}}}}}},
                    {{"name", "Screens"},
                     {"components",
                      {{{"type", "CScreenManager"},
                        {"m_transitionType", static_cast<int>(type)},
                        {"m_isStackable", isStackable},
                        {"m_viewComponents", {"Ui/a", "Ui/b", "Ui/c", "Ui/OpenB", "Ui/b/CloseB"}}}}}},
                    ScreenJson("a", true, 0.2f, 0.2f),
                    BScreenJson(),
                    ScreenJson("c", false, 0, 0),
                    NavigatorJson("OpenB", {0, 0}, {100, 100}, "b", true, {"Ui/Dim1", "Ui/Dim2"}),
                    {{"name", "Dim1"}, {"active", false}},
                    {{"name", "Dim2"}, {"active", false}}}},
                  {"rect", {{"stretch", true}}}});
        // The starter and the manager do their work in this first frame, so a is already being
        // shown when the listener is added.
        Frame();
        manager = Get("Ui/Screens").GetComponent<CScreenManager>();
        manager->AddScreenListener(listener);
        Run(0.3f);  // a's show at start is over
        // A replacing manager refuses switches during a transition, hence the wait of 0.3 s for a
        // show of 0.2 s. Emptying the log leaves each test with only the lines of its own
        // switches.
        listener.log.clear();
    }

    static Json BScreenJson() {
        Json b = ScreenJson("b", false, 0.3f, 0.1f);
        // Anchors of 0.5 with no offset put the target at b's centre. Being b's child, it can be
        // touched only while b is active. The empty array stands for no listener objects, where
        // empty braces would give a JSON null.
        b["children"] = Json::array({NavigatorJson("CloseB", {0.5, 0.5}, {0, 0}, "b", false, Json::array())});
        return b;
    }

    // Reads the object's own active flag, so it turns false only when the manager switches the
    // screen off, not when a tween has merely moved it away.
    bool Visible(const std::string& name) { return Get("Ui/" + name).ActiveSelf(); }
    bool Switch(const char* name, bool flag) { return manager->ShowScreen(name, flag); }

    CScreenManager* manager = nullptr;
    RecordingListener listener;
};

TEST(CViewManager, ReplacingHidesTheShownScreenAndTellsListenersAsEachChunkEnds) {
    // a's hide takes 0.2 s and b's show 0.3 s: together they are over by 0.3 s, one after the other by 0.5 s.
    for (const tween::TweenerType type : {tween::TweenerType::Simultaneous, tween::TweenerType::StepByStep}) {
        SCOPED_TRACE(static_cast<int>(type));
        ScreensScene scene(type, false);
        ASSERT_TRUE(scene.Visible("a"));
        ASSERT_FALSE(scene.Visible("b"));

        ASSERT_TRUE(scene.Switch("b", true));
        // Both lines come at once for either type: even when the tweens run one after the other, b
        // is announced and active before its show tween has its turn.
        EXPECT_EQ(scene.listener.log, (Log{"a WillDisappear", "b WillAppear"}));
        EXPECT_TRUE(scene.Visible("a")) << "a stays while its hide tween plays";
        EXPECT_TRUE(scene.Visible("b"));
        EXPECT_FALSE(scene.Switch("a", true)) << "refused during the transition";
        EXPECT_FALSE(scene.Switch("c", true)) << "refused during the transition";

        // At 0.25 s a's hide of 0.2 s is over for both types, while b's show is still running: it
        // ends at 0.3 s or, after the hide, at 0.5 s.
        scene.Run(0.25f);
        EXPECT_EQ(scene.listener.log, (Log{"a WillDisappear", "b WillAppear", "a DidDisappear"}));
        EXPECT_FALSE(scene.Visible("a"));
        scene.Run(0.1f);
        // At 0.35 s the types differ: b's show is over when it ran beside the hide, but has 0.15 s
        // left when it had to wait for it.
        EXPECT_EQ(scene.listener.log.size(), type == tween::TweenerType::Simultaneous ? 4u : 3u);
        // This brings the clock to 0.55 s, past the end of the longer sequence, so the logs are
        // equal again.
        scene.Run(0.2f);
        EXPECT_EQ(scene.listener.log,
                  (Log{"a WillDisappear", "b WillAppear", "a DidDisappear", "b DidAppear"}));
        EXPECT_FALSE(scene.manager->ViewManager()->IsTransitioning());

        // c has no tweens: it replaces b at once, and only b's hide is told.
        scene.listener.log.clear();
        // This switch is accepted only because the transition before it has ended.
        EXPECT_TRUE(scene.Switch("c", true));
        EXPECT_TRUE(scene.Visible("c"));
        scene.Run(0.15f);
        EXPECT_EQ(scene.listener.log, (Log{"b WillDisappear", "b DidDisappear"}));
        EXPECT_FALSE(scene.Visible("b"));
    }
}

TEST(CViewManager, StackingKeepsTheScreensBelowAndSwitchesDuringATransition) {
    ScreensScene scene(tween::TweenerType::Simultaneous, true);
    ASSERT_TRUE(scene.Switch("b", true));
    // b's show has just begun; a replacing manager would refuse here.
    EXPECT_TRUE(scene.Switch("c", true)) << "a stacking manager does not wait";
    EXPECT_TRUE(scene.Visible("a"));
    EXPECT_TRUE(scene.Visible("b"));
    EXPECT_TRUE(scene.Visible("c"));
    EXPECT_EQ(scene.listener.log, (Log{"b WillAppear"})) << "c switches untold";

    // Hiding the screen below the top leaves the others as they are.
    scene.Run(0.35f);
    // a lies at the bottom of the stack, so hiding goes by id and not by what is on top. The
    // earlier wait of 0.35 s lets b's show finish first, which puts \"b DidAppear\" before a's
    // lines.
    EXPECT_TRUE(scene.Switch("a", false));
    scene.Run(0.25f);
    EXPECT_EQ(scene.listener.log, (Log{"b WillAppear", "b DidAppear", "a WillDisappear", "a DidDisappear"}));
    EXPECT_FALSE(scene.Visible("a"));
    EXPECT_TRUE(scene.Visible("b"));
    EXPECT_TRUE(scene.Visible("c"));
}

TEST(CViewManager, SwitchesThatChangeNothingAreRefused) {
    ScreensScene scene(tween::TweenerType::Simultaneous, false);
    EXPECT_FALSE(scene.Switch("a", true)) << "already shown";
    EXPECT_FALSE(scene.Switch("b", false)) << "already hidden";
    EXPECT_FALSE(scene.Switch("nowhere", true)) << "not registered";
    // The screen a is shown at this point, so if case were ignored the hide would be accepted and
    // return true.
    EXPECT_FALSE(scene.Switch("A", false)) << "ids are registered exactly";
    EXPECT_TRUE(scene.listener.log.empty());
}

// After a is hidden, the manager that replaces screens has nothing on top to hide for b.
TEST(CViewManager, ReplacingAfterTheShownScreenWasHiddenShowsOnlyTheNewOne) {
    ScreensScene scene(tween::TweenerType::Simultaneous, false);
    ASSERT_TRUE(scene.Switch("a", false));
    // Waits past a's hide of 0.2 s; the replacing manager would otherwise refuse b.
    scene.Run(0.25f);
    scene.listener.log.clear();
    ASSERT_TRUE(scene.Switch("b", true));
    // A manager that still held a as its top screen would announce a's hide again before b's line.
    EXPECT_EQ(scene.listener.log, (Log{"b WillAppear"}));
}

TEST(ScreenNavigator, ATapSwitchesItsScreenAndItsListenerObjectsFollowTheScreen) {
    ScreensScene scene(tween::TweenerType::Simultaneous, false);
    scene.Tap("Ui/OpenB");
    EXPECT_EQ(scene.listener.log, (Log{"a WillDisappear", "b WillAppear"}));
    // The listener objects go on when b is about to appear, not when its show tween ends.
    EXPECT_TRUE(scene.Visible("Dim1"));
    EXPECT_TRUE(scene.Visible("Dim2"));

    scene.Tap("Ui/OpenB");
    EXPECT_EQ(scene.listener.log.size(), 2u) << "b is shown already";
    // Lets b's show of 0.3 s finish, since the close tap would be refused during the transition.
    scene.Run(0.35f);
    scene.listener.log.clear();
    scene.Tap("Ui/b/CloseB");
    EXPECT_EQ(scene.listener.log, (Log{"b WillDisappear"}));
    // They go off as soon as b begins to leave, while its hide tween of 0.1 s still plays.
    EXPECT_FALSE(scene.Visible("Dim1"));
    EXPECT_FALSE(scene.Visible("Dim2"));
    scene.Run(0.15f);
    EXPECT_FALSE(scene.Visible("b"));
    EXPECT_FALSE(scene.Visible("Dim1")) << "still off when b did disappear";
}

TEST(CViewManager, ADuplicateIdIsLoggedAndLeftOut) {
    platform::ScopedLogCapture log;
    UiScene scene;
    Json first = ScreenJson("a", true, 0, 0);
    Json second = ScreenJson("a", false, 0, 0);
    // Only the object is renamed, so that both can be found by path; its m_viewId is still \"a\",
    // which makes the clash.
    second["name"] = "a2";
    scene.Load(Json{{"name", "Ui"}, {"children", {first, second}}});
    // Declared after the scene, the manager is destroyed before the screens it was given.
    CViewManager manager(tween::TweenerType::Simultaneous, false, "onshowscreen", "onhidescreen");
    manager.AddView(*scene.Get("Ui/a").GetComponent<CScreen>(), true);
    manager.AddView(*scene.Get("Ui/a2").GetComponent<CScreen>(), false);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"a\" is already registered"));
    // Starting hides registered screens that are not shown by default, as happens to b in
    // ScreensScene. This one stays active because it was never taken in.
    manager.StartView();
    EXPECT_TRUE(scene.Get("Ui/a2").ActiveSelf()) << "the second one is not the manager's";
}

}  // namespace
}  // namespace quorvane::ui::test
