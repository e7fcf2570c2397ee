#pragma once

namespace quorvane::ui {

// The axes along which a scrolling view may move its content.
enum class ScrollAxis { Horizontal = 0, Vertical = 1, Both = 2 };

}  // namespace quorvane::ui
