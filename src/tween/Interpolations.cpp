/*
 * Blends whole numbers and colours by the clamped fraction that the base class derives from its
 * eased time.
 */
#include "src/tween/Interpolations.h"

namespace quorvane::tween {

int InterpolationInt::Lerp() {
    const float from = static_cast<float>(_from);
    // The cast drops the fraction: 3 to 0 at 0.5 is 1.5 and gives 1.
    return static_cast<int>(from + (static_cast<float>(_to) - from) * Fraction());
}

platform::Color InterpolationColor::Lerp() {
    const float t = Fraction();
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    return {lerp(_from.r, _to.r), lerp(_from.g, _to.g), lerp(_from.b, _to.b), lerp(_from.a, _to.a)};
}

}  // namespace quorvane::tween
