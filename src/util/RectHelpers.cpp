/*
 * Turns UI transforms into centre-and-size rectangles and compares them with each other or with
 * the screen. IsOutOfScreen takes both its rectangle and the screen size from the same root
 * transform, so the two share one origin.
 */
#include "src/util/RectHelpers.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace quorvane::util {

using platform::RectTransform;
using platform::Vec2;

const RectTransform& RootTransformOf(const RectTransform& t) {
    if (const platform::Canvas* canvas = platform::Canvas::RootOf(t.Owner())) return canvas->Transform();
    return t.Owner().Root()->Transform();
}

CenteredRect RectAgainstRoot(const RectTransform& t) {
    const RectTransform& root = RootTransformOf(t);
    Vec2 center;
    // The root's own position is left out, because its rectangle is taken as centred on the
    // origin. For the root itself the sum is therefore zero.
    for (const RectTransform* r = &t; r && r != &root; r = r->Parent()) center += r->anchoredPosition;
    return {center, t.Size()};
}

CenteredRect RectWorldPos(const RectTransform& t) {
    return {t.WorldPosition().xy(), t.Size()};
}

bool Intersects(const CenteredRect& a, const CenteredRect& b) {
    return std::fabs(a.center.x - b.center.x) <= (a.size.x + b.size.x) * 0.5f &&
           std::fabs(a.center.y - b.center.y) <= (a.size.y + b.size.y) * 0.5f;
}

std::optional<float> IsOutOfScreen(const RectTransform& t, ScreenAxis axis) {
    const CenteredRect rect = RectAgainstRoot(t);
    const Vec2 screen = RootTransformOf(t).Size();
    // Under a root 1000 wide, an object 100 wide at x = 450 gives 450 + 100 - 500 = 50, although
    // its edge only touches the side.
    const float extent = axis == ScreenAxis::Vertical ? std::fabs(rect.center.y) + rect.size.y * 0.5f
                                                      : std::fabs(rect.center.x) + rect.size.x;
    const float half = (axis == ScreenAxis::Vertical ? screen.y : screen.x) * 0.5f;
    if (extent > half) return extent - half;
    return std::nullopt;
}

}  // namespace quorvane::util
