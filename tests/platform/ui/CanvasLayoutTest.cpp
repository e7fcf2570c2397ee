
/*
 * Checks the numbers behind canvas layout: the scale CanvasScaler derives from a screen size, and
 * where LayoutRootCanvases puts canvases and their children. The layout tests build a small World,
 * set the screen size, arrange a canvas with a child in the corner, lay it out and read back world
 * positions. On an overlay canvas the world is measured in screen pixels, on a camera canvas in
 * the units of the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "support/VectorAsserts.h"

namespace platform {
namespace {

using test::ExpectNear;

// Expand takes the smaller of the two screen to reference ratios, Shrink the larger. For 640 x
// 1440 these are 0.5 and 2. MatchWidthOrHeight blends them by powers, with match 0 for the width
// and 1 for the height: ratios 2 and 1 at 0.5 give the square root of 2, and 0.5 and 2 give 1,
// where a plain average would give 1.25.
TEST(CanvasScaler, MatchModesPickTheScaleFromBothScreenRatios) {
    struct Case {
        Vec2 screen;
        ScreenMatchMode mode;
        float match;
        float scale;
    };
    // Against 1280 x 720: a 2560 x 720 screen is twice as wide, a 640 x 1440 one half as wide and twice as
    // tall.
    const Case cases[] = {
        {{1280, 720}, ScreenMatchMode::Expand, 0, 1},
        {{2560, 720}, ScreenMatchMode::Expand, 0, 1},
        {{640, 1440}, ScreenMatchMode::Expand, 0, 0.5f},
        {{2560, 720}, ScreenMatchMode::Shrink, 0, 2},
        {{640, 1440}, ScreenMatchMode::Shrink, 0, 2},
        {{2560, 720}, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {{2560, 720}, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {{2560, 720}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {{640, 1440}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1},
    };
    // One scaler serves all cases, so each case has to set both the mode and the match value.
    SceneObject holder("Canvas");
    auto* scaler = holder.AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFor(c.screen), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode) << " match "
            << c.match;
    }
    // In this mode the screen size plays no part. The match settings left over from the loop would
    // give about 1.414 for this screen.
    scaler->scaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(scaler->ScaleFor({2560, 720}), 1.5f);
}

TEST(CanvasLayout, AnOverlayCanvasCoversTheScreenInPixelsEvenUnderAHolder) {
    World world;
    world.SetScreenSize({1000, 500});
    SceneObject* engine = world.CreateRoot("Engine");
    // The holder is moved, turned and scaled so that anything the canvas wrongly inherited would
    // show in the checks below.
    engine->Transform().anchoredPosition = {77, -33};
    engine->Transform().localRotation = 20;
    engine->Transform().localScale = {3, 3, 1};
    SceneObject* canvasObject = engine->CreateChild("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    // Width and height both give 1000 / 2000 = 500 / 1000 = 0.5, so the result does not depend on
    // the match mode.
    scaler->referenceResolution = {2000, 1000};

    SceneObject* corner = canvasObject->CreateChild("TopRight");
    RectTransform& c = corner->Transform();
    // With the pivot at the top right as well, the child's position is its own top-right corner
    // and lands on that of the canvas.
    c.anchorMin = c.anchorMax = c.pivot = {1, 1};
    c.sizeDelta = {100, 100};
    SceneObject* fill = canvasObject->CreateChild("Fill");
    fill->Transform().anchorMin = {0, 0};
    fill->Transform().anchorMax = {1, 1};
    // With anchors on opposite corners, sizeDelta is added to the size of the parent, so zero
    // means exactly as large as the canvas.
    fill->Transform().sizeDelta = {0, 0};

    LayoutRootCanvases(world);
    const RectTransform& root = canvasObject->Transform();
    ExpectNear(root.Size(), {2000, 1000}, "canvas size in canvas units");
    EXPECT_NEAR(root.LossyScale().x, 0.5f, 1e-6f);  // screen pixels per canvas unit
    EXPECT_NEAR(root.WorldRotation(), 0, 1e-4f);
    ExpectNear(root.WorldPosition().xy(), {500, 250}, "canvas centre");
    ExpectNear(c.WorldPosition().xy(), {1000, 500}, "top-right child at the top-right pixel");
    ExpectNear(c.WorldCorners()[0], {950, 450}, "its lower-left corner, 100 units = 50 px in");
    ExpectNear(fill->Transform().WorldCorners()[0], {0, 0}, "fill lower-left");
    ExpectNear(fill->Transform().WorldCorners()[2], {1000, 500}, "fill upper-right");
    ExpectNear(canvasObject->GetComponent<Canvas>()->ScreenToWorld({12, 34}), {12, 34}, "screen is world");
}

TEST(CanvasLayout, ACameraCanvasFillsTheCameraViewInWorldUnits) {
    World world;
    world.SetScreenSize({1000, 500});
    SceneObject* cameraObject = world.CreateRoot("Camera");
    cameraObject->Transform().anchoredPosition = {3, -2};
    auto* camera = cameraObject->AddComponent<Camera>();
    // The size is half the height of the view, so 5 gives 10 units from bottom to top.
    camera->orthographicSize = 5;  // 10 units over 500 px: 0.02 units per pixel

    SceneObject* canvasObject = world.CreateRoot("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::Camera;
    canvas->camera = camera;
    // The reference equals the screen, so the scaler adds no factor and one canvas unit is one
    // pixel, 0.02 world units.
    canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {1000, 500};
    SceneObject* corner = canvasObject->CreateChild("TopRight");
    RectTransform& c = corner->Transform();
    // No size is set: only the position is read, and with the pivot in the corner the size does
    // not affect it.
    c.anchorMin = c.anchorMax = c.pivot = {1, 1};

    // The view is 1000 x 0.02 = 20 units wide and 10 high around (3, -2), so it runs from (-7, -7)
    // to (13, 3). The expected points below come from this.
    LayoutRootCanvases(world);
    EXPECT_NEAR(camera->UnitsPerPixel(), 0.02f, 1e-6f);
    ExpectNear(canvasObject->Transform().WorldPosition().xy(), {3, -2}, "canvas centred on the camera");
    ExpectNear(c.WorldPosition().xy(), {13, 3}, "top-right child at the view's top-right");
    ExpectNear(canvas->WorldToScreen({13, 3}), {1000, 500}, "which is the screen's top-right pixel");
    ExpectNear(canvas->ScreenToWorld({0, 0}), {-7, -7}, "bottom-left pixel");
    ExpectNear(camera->ViewportToWorld({1, 1}), {13, 3}, "viewport (1, 1)");
}

}  // namespace
}  // namespace platform
