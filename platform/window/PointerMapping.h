#pragma once

#include <cstdint>
#include <map>

#include "platform/math/Vector.h"

namespace platform {

// A mouse position in window units (y down, whole units) to the centre of the
// drawable pixels it covers, y up. High-DPI windows have more pixels than units.
Vec2 WindowToScreen(Vec2 window, Vec2 windowSize, Vec2 drawableSize);
// A touch position (0..1 across the window, y down) to drawable pixels, y up.
Vec2 TouchToScreen(Vec2 normalized, Vec2 drawableSize);

// Fingers come with device-chosen numbers; each touch gets the lowest free pointer
// id from 1 up while it lasts (0 is the mouse's).
class FingerIds {
public:
    int Press(std::int64_t finger);
    // The pointer of a finger that is down; none: -1.
    int Find(std::int64_t finger) const;
    void Release(std::int64_t finger) { ids_.erase(finger); }

private:
    std::map<std::int64_t, int> ids_;
};

}  // namespace platform
