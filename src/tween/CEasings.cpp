/*
 * Turns an elapsed fraction into eased progress with closed-form curves that keep no state.
 * GetEasing picks the curve: power and circular ones are computed in place, while exponential,
 * bounce and back ones go to their own classes. In-out curves double the time and join two
 * half-height pieces, which meet at 0.5 when t is 0.5.
 */
#include "src/tween/CEasings.h"

#include <cmath>

#include "platform/math/Numbers.h"

namespace quorvane::tween {

float Exponential::In(float t) {
    // The formula alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
    return platform::Approximately(t, 0.0f) ? 0.0f : std::exp2(10.0f * (t - 1.0f));
}

float Exponential::Out(float t) {
    return platform::Approximately(t, 1.0f) ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}

float Exponential::InOut(float t) {
    // Both ends are pinned, as the halves below would miss them by about 0.0005.
    if (platform::Approximately(t, 0.0f)) return 0.0f;
    if (platform::Approximately(t, 1.0f)) return 1.0f;
    const float u = 2.0f * t;
    if (u < 1.0f) return std::exp2(10.0f * (u - 1.0f)) / 2.0f;
    return (2.0f - std::exp2(-10.0f * (u - 1.0f))) / 2.0f;
}

float Bounce::Out(float t) {
    // k is d squared, so the first parabola reaches exactly 1 at t = 1/d, where the next arc takes
    // over.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        // Each later arc is centred on its own low point. This one dips to 0.75 at 1.5/d and is
        // back at 1 at both its ends, which keeps the curve continuous.
        const float v = t - 1.5f / d;
        return k * v * v + 0.75f;
    }
    if (t < 2.5f / d) {
        const float v = t - 2.25f / d;
        return k * v * v + 0.9375f;
    }
    const float v = t - 2.625f / d;
    return k * v * v + 0.984375f;
}

float Bounce::In(float t) {
    return 1.0f - Out(1.0f - t);
}

float Bounce::InOut(float t) {
    if (t < 0.5f) return (1.0f - Out(1.0f - 2.0f * t)) / 2.0f;
    return Out(2.0f * t - 1.0f) / 2.0f + 0.5f;
}

float Back::In(float t) {
    // Negative until t passes kOvershoot / (kOvershoot + 1), about 0.63.
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

float Back::Out(float t) {
    const float v = t - 1.0f;
    // Peaks at about 1.1 near t = 0.58, then settles on 1.
    return v * v * ((kOvershoot + 1.0f) * v + kOvershoot) + 1.0f;
}

float Back::InOut(float t) {
    const float u = 2.0f * t;
    // Each half is scaled by 0.5, so the larger constant keeps the overshoot near 0.1, as in the
    // single curves.
    constexpr float s = kInOutOvershoot;
    if (u < 1.0f) return u * u * ((s + 1.0f) * u - s) / 2.0f;
    const float w = u - 2.0f;
    return (w * w * ((s + 1.0f) * w + s) + 2.0f) / 2.0f;
}

float CEasings::GetEasing(float t, Easing easing) {
    const float u = 2.0f * t;
    switch (easing) {
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return t * (2.0f - t);
        case Easing::InOutQuad:
            if (u < 1.0f) return u * u / 2.0f;
            // At t = 0.75, u is 1.5 and this gives 0.875.
            return -((u - 1.0f) * (u - 3.0f) - 1.0f) / 2.0f;
        case Easing::InCubic:
            return t * t * t;
        case Easing::OutCubic: {
            const float v = t - 1.0f;
            return v * v * v + 1.0f;
        }
        case Easing::InOutCubic: {
            if (u < 1.0f) return u * u * u / 2.0f;
            const float w = u - 2.0f;
            return (w * w * w + 2.0f) / 2.0f;
        }
        case Easing::InQuart:
            return t * t * t * t;
        case Easing::OutQuart: {
            const float v = t - 1.0f;
            // v is zero or negative up to t = 1. An even power loses that sign, so it is
            // subtracted here, while the cubic and quintic curves add theirs.
            return 1.0f - v * v * v * v;
        }
        case Easing::InOutQuart: {
            if (u < 1.0f) return u * u * u * u / 2.0f;
            const float w = u - 2.0f;
            return -(w * w * w * w - 2.0f) / 2.0f;
        }
        case Easing::InQuint:
            return t * t * t * t * t;
        case Easing::OutQuint: {
            const float v = t - 1.0f;
            return v * v * v * v * v + 1.0f;
        }
        case Easing::InOutQuint: {
            if (u < 1.0f) return u * u * u * u * u / 2.0f;
            const float w = u - 2.0f;
            return (w * w * w * w * w + 2.0f) / 2.0f;
        }
        case Easing::InExpo:
            return Exponential::In(t);
        case Easing::OutExpo:
            return Exponential::Out(t);
        case Easing::InOutExpo:
            return Exponential::InOut(t);
        case Easing::InCirc:
            // Needs t no greater than 1: beyond it the root's argument is negative and the result
            // is NaN.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Easing::OutCirc: {
            const float v = t - 1.0f;
            return std::sqrt(1.0f - v * v);
        }
        case Easing::InOutCirc: {
            if (u < 1.0f) return -(std::sqrt(1.0f - u * u) - 1.0f) / 2.0f;
            const float w = u - 2.0f;
            return (std::sqrt(1.0f - w * w) + 1.0f) / 2.0f;
        }
        case Easing::InBounce:
            return Bounce::In(t);
        case Easing::OutBounce:
            return Bounce::Out(t);
        case Easing::InOutBounce:
            return Bounce::InOut(t);
        case Easing::InBack:
            return Back::In(t);
        case Easing::OutBack:
            return Back::Out(t);
        case Easing::InOutBack:
            return Back::InOut(t);
        case Easing::Linear:
            break;
    }
    return t;
}

}  // namespace quorvane::tween
