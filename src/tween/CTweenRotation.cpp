/*
 * Chooses the angle from which each rotation step built by Play begins.
 */
#include "src/tween/CTweenRotation.h"

namespace quorvane::tween {

TweenValues CTweenRotation::StepStart(TweenValues previousEnd) const {
    const float degrees = previousEnd[0];
    // Exactly 180 stays; 270 becomes -90, and a By step of 30 then ends at -60.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace quorvane::tween
