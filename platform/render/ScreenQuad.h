#pragma once

#include <optional>

#include "platform/math/Affine.h"
#include "platform/math/Vector.h"

namespace platform {

// A rectangle placed on screen the way SDL draws it: y down from the top-left,
// turned clockwise about its centre, mirrored when the transform flips it.
struct ScreenQuad {
    Vec2 center;
    Vec2 size;
    double angle = 0.0;
    bool mirrored = false;
};

// Whole pixels, y down; empty when w or h is not positive.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
};

// `toScreen` maps the local space to screen pixels with y up; `screenHeight` flips it.
ScreenQuad QuadOf(const Affine& toScreen, const Rect& local, float screenHeight);
// The axis-aligned pixels covering the transformed rectangle, edges rounded to the nearest pixel.
PixelRect BoundsOf(const Affine& toScreen, const Rect& local, float screenHeight);
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

}  // namespace platform
