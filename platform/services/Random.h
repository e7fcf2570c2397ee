#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/math/Vector.h"

namespace platform {

// A fresh version 4 identifier from the system's entropy, e.g.
// "3f2b8c1e-9a4d-4e6f-b1c2-7d8e9f0a1b2c".
std::string NewGuid();

// A random generator. The game never fixes a seed: each one is seeded from the
// hash of a fresh identifier. Not shared between threads.
class Random {
public:
    Random();
    // Repeatable draws, for tests only.
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included, up to the whole int range; min when max < min.
    int NextInclusive(int min, int max);
    // Uniform in [min, max); min when the range is empty.
    float NextFloat(float min, float max);
    // Uniform over the disc of radius 1 around the origin.
    Vec2 InsideUnitCircle();

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
