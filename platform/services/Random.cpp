/*
 * Builds version 4 identifiers from system entropy and draws numbers and points from a 64-bit
 * Mersenne Twister. The default constructor joins the two by hashing a new identifier into the
 * seed, and InsideUnitCircle in turn draws its coordinates through NextFloat.
 */
#include "platform/services/Random.h"

#include <cmath>
#include <functional>

namespace platform {

std::string NewGuid() {
    thread_local std::random_device entropy;
    std::uint8_t bytes[16];
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        const std::uint32_t word = entropy();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // The low four bits stay random and the high four become 4: 0xab turns into 0x4b. The next
    // line fixes only the top two bits, so 0xff becomes 0xbf.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0f]);
    }
    return text;
}

Random::Random() : engine_(std::hash<std::string>{}(NewGuid())) {}

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The subtraction cannot overflow, because maxExclusive is above minInclusive here.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

int Random::NextInclusive(int min, int max) {
    if (max < min) return min;
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

float Random::NextFloat(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) return min;
    // 24 random bits make every float in [0, 1) with 2^-24 spacing equally likely.
    const float unit = static_cast<float>(engine_() >> 40) * 0x1p-24f;
    const float value = min + (max - min) * unit;
    // Rounding can reach max when the range is a few ulps wide.
    return value < max ? value : std::nextafter(max, min);
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{NextFloat(-1.0f, 1.0f), NextFloat(-1.0f, 1.0f)};
        // Points in the square but outside the disc are redrawn, which keeps the density even;
        // about 79% of draws are accepted.
        if (p.x * p.x + p.y * p.y < 1.0f) return p;
    }
}

}  // namespace platform
