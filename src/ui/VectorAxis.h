#pragma once

#include "platform/math/Vector.h"

namespace quorvane::ui {

// One coordinate of a vector by axis number: 0 horizontal, 1 vertical.
inline float& OnAxis(platform::Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace quorvane::ui
