#pragma once

#include <optional>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"

namespace quorvane::ui {

// A pointer's movement in screen pixels, in the units of the root object of `t` (its root canvas):
// divided by the root's scale, and through the camera for a canvas drawn by one. None when the root
// is scaled to nothing on an axis, so a caller never divides by zero.
std::optional<platform::Vec2> ScreenDeltaToRoot(const platform::RectTransform& t, platform::Vec2 delta);

}  // namespace quorvane::ui
