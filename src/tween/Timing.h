#pragma once

#include "src/tween/Easing.h"

namespace quorvane::tween {

// The times of an interpolation: duration and delay in seconds, the curve, and the number of
// repeats after the first run (negative: forever).
class Timing {
public:
    explicit Timing(float duration) : dur(duration) {}
    Timing(float duration, float delay) : dur(duration), dly(delay) {}
    Timing(float duration, Easing easing) : dur(duration), easing(easing) {}
    Timing(float duration, float delay, Easing easing) : dur(duration), dly(delay), easing(easing) {}
    Timing(float duration, int repeat) : dur(duration), repeat(repeat) {}
    Timing(float duration, float delay, Easing easing, int repeat)
        : dur(duration), dly(delay), easing(easing), repeat(repeat) {}

    float dur;
    float dly = 0.0f;
    Easing easing = Easing::Linear;
    int repeat = 0;
};

}  // namespace quorvane::tween
