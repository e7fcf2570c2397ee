#pragma once

namespace quorvane::tween {

// Simultaneous: every chunk advances each frame. StepByStep: only the first one, the rest wait their turn.
enum class TweenerType : int { Simultaneous = 0, StepByStep = 1 };

}  // namespace quorvane::tween
