/*
 * Converts a pointer movement to world space, then divides it by the root's scale.
 */
#include "src/ui/ScreenDelta.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "src/util/RectHelpers.h"

namespace quorvane::ui {

std::optional<platform::Vec2> ScreenDeltaToRoot(const platform::RectTransform& t, platform::Vec2 delta) {
    const platform::Canvas* canvas = platform::Canvas::RootOf(t.Owner());
    // ScreenToWorld maps a point, so subtracting the mapped origin leaves the movement without the
    // canvas's own offset.
    const platform::Vec2 world =
        canvas ? canvas->ScreenToWorld(delta) - canvas->ScreenToWorld({0.0f, 0.0f}) : delta;
    const platform::Vec2 scale = util::RootTransformOf(t).LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    return platform::Vec2(world.x / scale.x, world.y / scale.y);
}

}  // namespace quorvane::ui
