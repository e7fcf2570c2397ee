#pragma once

#include "src/tween/UnitInterval.h"

namespace quorvane::tween {

// A float going back and forth between From and To: Duration seconds a pass, Delay seconds
// before the first, Count passes in all (negative: forever).
class PingPongOptions {
public:
    float From = 0.0f;
    float To = 1.0f;
    float Duration = 1.0f;
    float Delay = 0.0f;
    int Count = -1;

    float GetCurrent(float t) const { return From + ClampUnit(t) * (To - From); }
};

}  // namespace quorvane::tween
