#pragma once

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "src/ui/SwipeAxis.h"

namespace quorvane::ui {

// Scrolls a rect transform along one axis between two limits: dragged while the finger is down,
// then gliding on with the velocity it was given, slowing down until it stops. The owner forwards
// the drag and advances it every frame; the target must outlive it.
class CScrollable {
public:
    // `limit`: the lowest (x) and highest (y) anchored position on the axis.
    CScrollable(platform::RectTransform& target, SwipeAxis axis, platform::Vec2 limit);

    void OnBeginScroll() { m_scrolling = true; }
    // A dragged amount in screen pixels; only its part along the axis moves the target.
    void OnScroll(platform::Vec2 delta);
    void OnEndScroll() { m_scrolling = false; }
    // While dragged it learns the velocity; released, it glides. A frame without time changes nothing.
    void UpdateScroll(float dt);

private:
    // Limits given the wrong way round hold the target at the first one (x) rather than being undefined.
    float Clamp(float position) const;

    platform::RectTransform* m_target;
    int m_axisInt;  // 0 horizontal, 1 vertical
    platform::Vec2 m_limit;
    platform::Vec2 m_velocity;  // units per second
    platform::Vec2 m_prevPos;
    float m_decelerationRate = 0.0001f;  // what is left of the velocity after a second
    bool m_scrolling = false;
};

}  // namespace quorvane::ui
