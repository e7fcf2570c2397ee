#pragma once

namespace quorvane::ui {

// The dominant axis of a swipe's movement.
enum class SwipeAxis { Horizontal = 0, Vertical = 1 };

}  // namespace quorvane::ui
