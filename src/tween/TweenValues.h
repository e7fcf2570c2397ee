#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/math/Vector.h"

namespace quorvane::tween {

// A tweened property as floats: one for rotation, opacity and numbers, two for
// position and scale, four for colour. Held inline, so updating never allocates.
class TweenValues {
public:
    static constexpr std::size_t kCapacity = 4;

    TweenValues() = default;
    TweenValues(std::initializer_list<float> values) : m_size(std::min(values.size(), kCapacity)) {
        std::copy_n(values.begin(), m_size, m_values.begin());
    }
    TweenValues(float value) : TweenValues({value}) {}
    TweenValues(platform::Vec2 value) : TweenValues({value.x, value.y}) {}
    TweenValues(platform::Color value) : TweenValues({value.r, value.g, value.b, value.a}) {}

    std::size_t Size() const { return m_size; }
    float operator[](std::size_t i) const { return m_values[i]; }
    float& operator[](std::size_t i) { return m_values[i]; }
    bool operator==(const TweenValues& o) const {
        return m_size == o.m_size &&
               std::equal(m_values.begin(), m_values.begin() + m_size, o.m_values.begin());
    }

    platform::Vec2 AsVec2() const { return {m_values[0], m_values[1]}; }
    platform::Color AsColor() const { return {m_values[0], m_values[1], m_values[2], m_values[3]}; }

private:
    std::array<float, kCapacity> m_values{};
    std::size_t m_size = 0;
};

}  // namespace quorvane::tween
