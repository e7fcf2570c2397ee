#pragma once

#include "src/tween/Easing.h"

namespace quorvane::tween {

// The easing curves over a step's elapsed fraction t (0 at its start, 1 at its end).
// The Back curves overshoot below 0 and above 1; callers clamp what they use.
class CEasings {
public:
    // Any value outside the enumeration eases linearly.
    static float GetEasing(float t, Easing easing);
};

class Exponential {
public:
    static float In(float t);
    static float Out(float t);
    static float InOut(float t);
};

class Bounce {
public:
    static float In(float t);
    static float Out(float t);
    static float InOut(float t);
};

class Back {
public:
    static constexpr float kOvershoot = 1.70158f;
    static constexpr float kInOutOvershoot = 2.5949094f;  // kOvershoot * 1.525

    static float In(float t);
    static float Out(float t);
    static float InOut(float t);
};

}  // namespace quorvane::tween
