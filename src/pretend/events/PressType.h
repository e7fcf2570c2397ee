#pragma once

namespace quorvane::pretend {

// The moment of a press an event reports.
enum class PressType : int { Hold = 0, Release = 1 };

}  // namespace quorvane::pretend
