#pragma once

namespace quorvane::tween {

// Which element of an object a tween drives.
enum class TargetType : int { Image = 0, CanvasGroup = 1, RectTransform = 2, Text = 3 };

}  // namespace quorvane::tween
