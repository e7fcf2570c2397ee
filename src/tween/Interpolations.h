/*
 * Supplies the value types for InterpolationBase, whose Run keeps the time and calls Lerp for each
 * new value. Each class blends its two ends by Fraction(), which is held to 0..1, so a curve that
 * overshoots cannot carry a value past its end. The short constructors start at once; with the
 * inherited ones autoPlay decides, and until Start is called Update gives no values.
 */
#pragma once

#include "platform/math/Vector.h"
#include "src/tween/InterpolationBase.h"

namespace quorvane::tween {

// Starting in the constructor just sets the timers, so OnStart and OnLerp can still be attached
// before the first update.
class InterpolationFloat : public InterpolationBase<float> {
public:
    using InterpolationBase::InterpolationBase;
    // Linear, no repeat, started at once.
    InterpolationFloat(float from, float to, float duration, float delay)
        : InterpolationBase(Timing(duration, delay), from, to, true) {}

    // 10 to 20 at 0.25 gives 12.5.
    float Lerp() override { return _from + (_to - _from) * Fraction(); }
};

// Truncated toward zero: 0 to 3 at 0.99 gives 2.
class InterpolationInt : public InterpolationBase<int> {
public:
    using InterpolationBase::InterpolationBase;

    int Lerp() override;
};

class InterpolationVec2 : public InterpolationBase<platform::Vec2> {
public:
    using InterpolationBase::InterpolationBase;
    // Linear, no delay, no repeat, started at once.
    InterpolationVec2(platform::Vec2 from, platform::Vec2 to, float duration)
        : InterpolationBase(Timing(duration), from, to, true) {}

    platform::Vec2 Lerp() override { return platform::Vec2::Lerp(_from, _to, Fraction()); }
};

class InterpolationVec3 : public InterpolationBase<platform::Vec3> {
public:
    using InterpolationBase::InterpolationBase;

    platform::Vec3 Lerp() override { return _from + (_to - _from) * Fraction(); }
};

class InterpolationColor : public InterpolationBase<platform::Color> {
public:
    using InterpolationBase::InterpolationBase;

    platform::Color Lerp() override;
};

}  // namespace quorvane::tween
