/*
 * Loads small scenes from JSON and checks three components by the state of their objects after
 * some frames. One follows a reference object at an offset, one moves its object with the finger,
 * and one adds the platform's mask. The tests read positions, sibling order and components
 * directly, with no listeners in between, so the number of frames run before each check matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Mask.h"
#include "src/ui/UIDraggable.h"
#include "src/ui/UIMask.h"
#include "src/ui/UIParallax.h"
#include "tests/ui/UiScene.h"

namespace quorvane::ui::test {
namespace {

using platform::Json;

TEST(UIParallax, StaysNearItsPlaceAndGlidesToItOtherwise) {
    struct Case {
        const char* name;
        Vec2 referenceAt;
        int framesUntilThere;  // 0: it does not move
    };
    // The follower starts at (100, 0); its place is 100 units right of the reference.
    const Case cases[] = {
        {"half a unit away", {0.5f, 0}, 0},
        {"two units away, in 0.08 s: five frames", {2, 0}, 5},
        {"far away, in the same time", {300, 200}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        scene.Load(
            Json{{"name", "Ui"},
                 {"children",
                  {{{"name", "Leader"}, {"rect", {{"pos", {c.referenceAt.x, c.referenceAt.y}}}}},
                   {{"name", "Follower"},
                    {"rect", {{"pos", {100, 0}}}},
                    {"components",
                     {{{"type", "UIParallax"}, {"m_reference", "Ui/Leader"}, {"m_offset", {100, 0}}}}}}}}});
        // The place is the leader's position plus m_offset: with the leader at 2,0 it is 102,0,
        // two units from where the follower starts.
        const Vec2 place = c.referenceAt + Vec2(100, 0);
        const platform::RectTransform& follower = scene.Get("Ui/Follower").Transform();
        if (c.framesUntilThere == 0) {
            scene.Frames(10);
            EXPECT_EQ(follower.anchoredPosition, Vec2(100, 0));
            continue;
        }
        // At 60 frames a second, four frames are 0.067 s, short of the 0.08 s, and the fifth
        // passes it. The follower must then be exactly in place and stay there.
        scene.Frames(c.framesUntilThere - 1);
        EXPECT_GT(Vec2::Distance(follower.anchoredPosition, place), 0.01f) << "still on the way";
        scene.Frame();
        EXPECT_EQ(follower.anchoredPosition, place);
        scene.Frames(5);
        EXPECT_EQ(follower.anchoredPosition, place);
    }
}

TEST(UIDraggable, FollowsTheFingerInCanvasUnitsAndComesToTheFront) {
    UiScene scene;
    auto* scaler = scene.canvas->AddComponent<platform::CanvasScaler>();
    scaler->scaleMode = platform::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    platform::LayoutRootCanvases(scene.world);
    scene.Load(
        Json{{"name", "Ui"},
             {"rect", {{"stretch", true}}},
             {"children",
              {{{"name", "Card"},
                {"rect", {{"size", {100, 100}}}},
                {"components", {{{"type", "Image"}}, {{"type", "UIDraggable"}}}}},
               {{"name", "Cover"}, {"rect", {{"pos", {300, 0}}}}, {"components", {{{"type", "Image"}}}}}}}});
    // The card is at the screen centre; the first moves begin the drag and start the swipe.
    scene.Stroke({{400, 300}, {412, 300}, {430, 300}, {470, 320}, {510, 340}});
    // The swipe starts at 430,300 and only the moves after it count: 80 by 40 pixels up to
    // 510,340, which is 40 by 20 units at two pixels a unit.
    EXPECT_EQ(scene.Get("Ui/Card").Transform().anchoredPosition, Vec2(40, 20));
    EXPECT_EQ(scene.Get("Ui/Card").SiblingIndex(), 1);
}

TEST(UIMask, ClipsItsChildrenFromItsFirstFrameOn) {
    UiScene scene;
    scene.Load(Json{{"name", "Window"}, {"components", {{{"type", "UIMask"}}}}});
    // The mask does not exist yet after loading, so code that looks for it before the first frame
    // gets null.
    EXPECT_EQ(scene.Get("Window").GetComponent<platform::Mask>(), nullptr);
    scene.Frame();
    EXPECT_NE(scene.Get("Window").GetComponent<platform::Mask>(), nullptr);
}

}  // namespace
}  // namespace quorvane::ui::test
