#pragma once

namespace quorvane::pretend {

// The phase of a drag an event reports.
enum class DragType : int { Began = 0, Dragging = 1, Ended = 2 };

}  // namespace quorvane::pretend
