#pragma once

namespace quorvane::tween {

// x limited to 0..1; not-a-number becomes 0, so nothing downstream ever sees it.
inline float ClampUnit(float x) {
    return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f;
}

}  // namespace quorvane::tween
