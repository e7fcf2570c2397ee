#pragma once

#include <cmath>
#include <limits>

#include "platform/math/Vector.h"

namespace platform {

// Equal within a relative 1e-6, or eight times the smallest positive float near zero.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

inline constexpr float kVectorTolerance = 1e-5f;
inline bool NearlyEqual(Vec2 a, Vec2 b) {
    return Vec2::Distance(a, b) < kVectorTolerance;
}

// Banker's rounding: halves go to the even neighbour.
inline float RoundHalfEven(float x) {
    return std::nearbyint(x);
}

}  // namespace platform
