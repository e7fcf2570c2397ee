#pragma once

#include "platform/math/Vector.h"
#include "src/ui/SwipeAxis.h"

namespace quorvane::ui {

// One step of a swipe, in screen pixels with y up.
struct SwipeEventData {
    SwipeEventData(platform::Vec2 delta, platform::Vec2 pos)
        : Delta(delta), Pos(pos), PressPos(pos - delta) {}
    SwipeEventData(platform::Vec2 delta, platform::Vec2 pos, platform::Vec2 pressPos)
        : Delta(delta), Pos(pos), PressPos(pressPos) {}

    platform::Vec2 Delta;     // movement since the previous pointer notification
    platform::Vec2 Pos;       // where the pointer is
    platform::Vec2 PressPos;  // where the pointer went down

    // The whole way the pointer has come since it went down.
    platform::Vec2 Travel() const { return Pos - PressPos; }

    // Horizontal only when the movement is strictly wider than tall; ties and no movement are vertical.
    SwipeAxis Axis() const;
    // +1 right or down, -1 left or up, 0 without movement: down is positive although y points up.
    int Direction() const;
};

}  // namespace quorvane::ui
