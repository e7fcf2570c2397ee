/*
 * Checks which object a screen point reaches when graphics overlap, are masked or transformed, or
 * lie on different canvases. The fixture lays out three overlay canvases and then places graphics
 * by their pixel centres, so that a table of points can probe one rule at a time by the name of
 * the object hit. The other tests change the sort orders, turn screen points into an object's
 * local coordinates, and repeat both lookups through a camera canvas.
 */
#include "platform/input/HitTest.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "tests/platform/input/UiTestScene.h"

namespace platform {
namespace {

using namespace test_scene;

// Regions of one screen, each showing one rule. Roots in order: Popup (sort 5),
// Scene (sort 0), Toast (sort 5).
class HitTestScene : public ::testing::Test {
protected:
    HitTestScene() {
        world.SetScreenSize(kTestScreen);
        SceneObject& popup = AddOverlayCanvas(world, "Popup", 5);
        SceneObject& scene = AddOverlayCanvas(world, "Scene", 0);
        SceneObject& toast = AddOverlayCanvas(world, "Toast", 5);
        LayoutRootCanvases(world);

        // Stacking inside a canvas.
        SceneObject& lower = *PlaceGraphic(scene, "Lower", {100, 100}, {100, 100}).Object();
        PlaceGraphic(lower, "LowerChild", {85, 15}, {20, 20});  // screen (135, 65)
        PlaceGraphic(scene, "Upper", {100, 100}, {60, 60});

        // What does and does not catch, over a floor that catches everything.
        PlaceGraphic(scene, "Floor", {400, 300}, {800, 100});
        PlaceGraphic(scene, "Ghost", {100, 300}, {50, 50}).color = Color(1, 1, 1, 0);
        PlaceGraphic(scene, "NoRaycast", {200, 300}, {50, 50}).raycastTarget = false;
        PlaceGraphic(scene, "Inactive", {300, 300}, {50, 50}).Object()->SetActive(false);
        PlaceGraphic(scene, "DisabledGraphic", {400, 300}, {50, 50}).SetEnabled(false);
        SceneObject& group = *PlaceGraphic(scene, "Group", {500, 300}, {50, 50}).Object();
        group.AddComponent<CanvasGroup>()->blocksRaycasts = false;
        // Centred on the same pixel as Group, (500, 300), so one probe shows that both the group's
        // own graphic and its child are passed over.
        PlaceGraphic(group, "InGroup", {25, 25}, {20, 20});
        PlaceGraphic<Text>(scene, "Label", {600, 300}, {50, 50});
        PlaceGraphic<Text>(scene, "TouchLabel", {700, 300}, {50, 50}).raycastTarget = true;

        // Masks: Window clips its wide content; OpenWindow's mask is disabled.
        SceneObject& window = *PlaceGraphic(scene, "Window", {200, 500}, {100, 100}).Object();
        window.AddComponent<Mask>();
        // Content is 300 wide around x 200 and reaches from 50 to 350, while Window ends at 250.
        // The point (320, 500) is thus on Content but outside the mask, and no other graphic lies
        // there to catch it.
        PlaceGraphic(window, "Content", {50, 50}, {300, 60});
        SceneObject& open = *PlaceGraphic(scene, "OpenWindow", {500, 500}, {100, 100}).Object();
        open.AddComponent<Mask>()->SetEnabled(false);
        // Reaches x 370 to 630, past the window's right edge at 550, so a hit at 620 is possible
        // only if the disabled mask leaves it unclipped.
        PlaceGraphic(open, "OpenContent", {50, 50}, {260, 20});

        // Across canvases.
        PlaceGraphic(scene, "UnderPopup", {700, 500}, {100, 100});
        PlaceGraphic(popup, "PopupImage", {700, 500}, {100, 100});
        PlaceGraphic(toast, "ToastImage", {700, 500}, {40, 40});

        // Transformed rects: a 100x20 bar turned upright, a 20x20 square tripled, one scaled to nothing.
        PlaceGraphic(scene, "Rotated", {400, 100}, {100, 20}).Transform().localRotation = 90.0f;
        // Tripled, the square covers x 570 to 630. The probe at x 625 would miss its unscaled
        // extent, 590 to 610.
        PlaceGraphic(scene, "Scaled", {600, 100}, {20, 20}).Transform().localScale = {3, 3, 1};
        PlaceGraphic(scene, "Squashed", {700, 100}, {100, 100}).Transform().localScale = {0, 0, 1};
    }

    // Gives a miss a name of its own, so misses and hits fit in the same table of expected
    // strings.
    std::string HitName(Vec2 screen) {
        SceneObject* hit = HitTest(world, screen);
        return hit ? hit->Name() : "(none)";
    }

    World world;
};

TEST_F(HitTestScene, FindsTheTopmostTarget) {
    struct Case {
        const char* rule;
        Vec2 screen;
        const char* expected;
    };
    const Case cases[] = {
        {"a child is above its parent", {135, 65}, "LowerChild"},
        {"a later sibling is above an earlier sibling's child", {127, 72}, "Upper"},
        {"the parent where no child covers it", {140, 140}, "Lower"},
        {"alpha 0 still catches", {100, 300}, "Ghost"},
        {"raycastTarget false is skipped", {200, 300}, "Floor"},
        {"an inactive object is skipped", {300, 300}, "Floor"},
        {"a disabled graphic is skipped", {400, 300}, "Floor"},
        {"a canvas group that stops touches hides its object and subtree", {500, 300}, "Floor"},
        {"a text does not catch by default", {600, 300}, "Floor"},
        {"a text catches when asked to", {700, 300}, "TouchLabel"},
        {"inside the mask", {200, 500}, "Content"},
        {"outside the mask", {320, 500}, "(none)"},
        {"a disabled mask does not clip", {620, 500}, "OpenContent"},
        {"equal sort orders: the later root is above", {700, 500}, "ToastImage"},
        {"a higher sort order is above an earlier root", {740, 540}, "PopupImage"},
        {"a rotated rect catches along its turned length", {400, 140}, "Rotated"},
        {"a rotated rect misses across its turned width", {440, 100}, "(none)"},
        {"a scaled rect catches within its scaled size", {625, 100}, "Scaled"},
        {"a rect scaled to nothing catches nowhere", {700, 100}, "(none)"},
        {"a rect scaled to nothing catches nowhere", {740, 140}, "(none)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitName(c.screen), c.expected)
            << c.rule << " at (" << c.screen.x << ", " << c.screen.y << ")";
    }
}

// At -1 both outer canvases drop below Scene at 0, even though Toast is the later root. With Scene
// inactive the two are left tied, and root order decides for Toast.
TEST_F(HitTestScene, SortOrderDecidesBeforeRootOrder) {
    world.FindPath("Popup")->GetComponent<Canvas>()->sortOrder = -1;
    world.FindPath("Toast")->GetComponent<Canvas>()->sortOrder = -1;
    EXPECT_EQ(HitName({700, 500}), "UnderPopup");
    world.FindPath("Scene")->SetActive(false);
    EXPECT_EQ(HitName({700, 500}), "ToastImage");
}

TEST_F(HitTestScene, ScreenPointToLocalRefusesARectScaledToNothing) {
    const SceneObject* scaled = world.FindPath("Scene/Scaled");
    // Local coordinates count from the rect's centre in unscaled units: (630 - 600) / 3 = 10 and
    // (97 - 100) / 3 = -1. A zero scale has no inverse, so Squashed yields no value even at its
    // own centre.
    const auto local = ScreenPointToLocal(scaled->Transform(), {630, 97});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 10.0f, 1e-4f);
    EXPECT_NEAR(local->y, -1.0f, 1e-4f);
    EXPECT_FALSE(ScreenPointToLocal(world.FindPath("Scene/Squashed")->Transform(), {700, 100}).has_value());
}

// A camera canvas's world is in camera units; touches come in screen pixels.
TEST(HitTestCamera, CameraCanvasesConvertThroughTheirCamera) {
    World world;
    world.SetScreenSize(kTestScreen);
    SceneObject* cameraObject = world.CreateRoot("Camera");
    cameraObject->Transform().anchoredPosition = {100, 50};
    auto* camera = cameraObject->AddComponent<Camera>();
    SceneObject& minigame = AddOverlayCanvas(world, "Minigame");
    auto* canvas = minigame.GetComponent<Canvas>();
    // Mode and camera are set before LayoutRootCanvases, so that the layout already runs on a
    // camera canvas.
    canvas->renderMode = CanvasRenderMode::Camera;
    canvas->camera = camera;
    LayoutRootCanvases(world);
    Image& mole = PlaceGraphic(minigame, "Mole", {600, 200}, {80, 80});

    EXPECT_EQ(HitTest(world, {630, 170}), mole.Object());
    // Mole spans x 560 to 640, so 500 is 60 pixels short of it.
    EXPECT_EQ(HitTest(world, {500, 200}), nullptr);
    const auto local = ScreenPointToLocal(mole.Transform(), {610, 195});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 10.0f, 1e-3f);
    EXPECT_NEAR(local->y, -5.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
