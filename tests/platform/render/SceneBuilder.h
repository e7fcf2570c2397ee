/*
 * Helpers that build a scene in pixel coordinates, draw it and compare the result. Box, Fill and
 * AddCanvas return what they made, so calls can be nested and further fields set on the result.
 * Shoot turns the world into a picture, and PixelUp and Near then check single pixels of it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/window/Display.h"

namespace platform::render_test {

// Puts an object's lower-left corner at (x, y) of its parent's lower-left, y up.
inline SceneObject* Place(SceneObject* object, float x, float y, float w, float h) {
    RectTransform& t = object->Transform();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the box's
    // full size.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {x, y};
    t.sizeDelta = {w, h};
    return object;
}

inline SceneObject* Box(SceneObject* parent, const std::string& name, float x, float y, float w, float h) {
    return Place(parent->CreateChild(name), x, y, w, h);
}

inline Image* Fill(SceneObject* object, Color color) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    return image;
}

inline Canvas* AddCanvas(World& world, const std::string& name, int sortOrder) {
    auto* canvas = world.CreateRoot(name)->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    return canvas;
}

// An 8x8 picture of solid quarters: handy to see orientation. Filtering blends only near the middle.
inline std::shared_ptr<PixelTexture> Quarters(Rgba8 topLeft, Rgba8 topRight, Rgba8 bottomLeft,
                                              Rgba8 bottomRight) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Row 0 is the top of the picture: x 2, y 5 takes bottomLeft, x 5, y 2 takes topRight.
            const Rgba8& p = y < 4 ? (x < 4 ? topLeft : topRight) : (x < 4 ? bottomLeft : bottomRight);
            bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return std::make_shared<PixelTexture>(8, 8, std::move(bytes));
}

// Draws one frame with a screenshot and reads the PNG back.
inline std::shared_ptr<PixelTexture> Shoot(Display& display, World& world,
                                           const std::filesystem::path& file) {
    world.SetScreenSize(display.ScreenSize());
    LayoutRootCanvases(world);
    // The request comes before the frame it is to catch, and the flush before the load, so that
    // the file is complete when it is read. Callers check the result for null.
    display.RequestScreenshot(file);
    display.RenderFrame(world);
    display.FlushScreenshots();
    return LoadImageFile(file);
}

// A pixel given y up from the bottom, as the game counts.
inline Rgba8 PixelUp(const PixelTexture& shot, int x, int yUp) {
    // On a shot 160 high, yUp 40 is row 119 from the top.
    return shot.At(x, shot.Height() - 1 - yUp);
}

// Each colour channel may differ by up to the tolerance: with 4, 144 passes for 140 and 145 fails.
// Alpha is not compared.
inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 4) {
    const auto off = [&](int a, int e) { return a - e > tolerance || e - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                             << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace platform::render_test
