/*
 * Turns transformed rectangles into SDL's y-down screen space, either as a turned quad for drawing
 * or as whole-pixel bounds for clipping and culling.
 */
#include "platform/render/ScreenQuad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

ScreenQuad QuadOf(const Affine& toScreen, const Rect& local, float screenHeight) {
    const Vec2 origin = toScreen.Apply(local.min);
    const Vec2 xAxis = toScreen.ApplyVector({local.size.x, 0});
    const Vec2 yAxis = toScreen.ApplyVector({0, local.size.y});
    const Vec2 centre = origin + (xAxis + yAxis) * 0.5f;
    ScreenQuad quad;
    quad.center = {centre.x, screenHeight - centre.y};
    quad.size = {xAxis.Length(), yAxis.Length()};
    // Counter-clockwise with y up is clockwise with y down: SDL's sense of the angle.
    quad.angle =
        -std::atan2(static_cast<double>(xAxis.y), static_cast<double>(xAxis.x)) * 180.0 / std::numbers::pi;
    // A negative cross product means the axes swapped handedness. Flipping both axes keeps it
    // positive, so that counts as a half turn, not a mirroring.
    quad.mirrored = xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0;
    return quad;
}

PixelRect BoundsOf(const Affine& toScreen, const Rect& local, float screenHeight) {
    const Vec2 corners[4] = {toScreen.Apply(local.min), toScreen.Apply({local.min.x, local.max().y}),
                             toScreen.Apply(local.max()), toScreen.Apply({local.max().x, local.min.y})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Edges are rounded before subtracting, so rectangles sharing an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, a width of 11.
    const auto left = static_cast<int>(std::lround(minX));
    const auto top = static_cast<int>(std::lround(screenHeight - maxY));
    return {left, top, static_cast<int>(std::lround(maxX)) - left,
            static_cast<int>(std::lround(screenHeight - minY)) - top};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a negative size: spans 0 to 10 and 20 to 30 yield a width
    // of -10, which counts as empty.
    return {left, top, right - left, bottom - top};
}

}  // namespace platform
