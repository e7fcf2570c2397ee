#pragma once

#include <optional>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"

namespace quorvane::util {

// A rectangle by its centre and full size: what the overlap and screen tests compare.
struct CenteredRect {
    platform::Vec2 center;
    platform::Vec2 size;

    constexpr bool operator==(const CenteredRect&) const = default;
};

// The scene's root transform for `t`: its root canvas, or else its topmost ancestor.
const platform::RectTransform& RootTransformOf(const platform::RectTransform& t);

// Centred on the sum of the anchored positions of `t` and its ancestors below the root transform,
// with the own width and height; scale, rotation and pivot play no part.
CenteredRect RectAgainstRoot(const platform::RectTransform& t);

// Centred on the world position, with the own width and height.
CenteredRect RectWorldPos(const platform::RectTransform& t);

// On each axis the centres are no farther apart than half the sum of the sizes; touching edges count.
bool Intersects(const CenteredRect& a, const CenteredRect& b);

enum class ScreenAxis { Horizontal, Vertical };

// How far `t` reaches beyond the root transform's rectangle (centred at the origin) on one axis;
// none while it stays inside. (x, y) is the centre of RectAgainstRoot, the ancestors' anchored
// positions plus the own one. Vertically the extent is |y| + h/2; horizontally it is |x| + w: the
// full width, not half, on purpose, so an object is kept a whole width clear of the sides.
std::optional<float> IsOutOfScreen(const platform::RectTransform& t, ScreenAxis axis);

}  // namespace quorvane::util
