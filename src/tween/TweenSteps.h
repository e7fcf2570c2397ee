/*
 * Defines the records for authored steps, which pair a value with the easing and times of the
 * step, and the StepValue overloads that turn such a value into a TweenValues. The record's type
 * picks the overload, so generic code can handle these kinds alike, and the value's type fixes how
 * many floats come out. NumberData stands apart: it carries both ends of its count, and has no
 * StepValue.
 */
#pragma once

#include "platform/math/Vector.h"
#include "src/tween/TweenData.h"
#include "src/tween/TweenValues.h"

namespace quorvane::tween {

// The step records of the tween kinds, authored in scenes: a value and how the step runs.

struct MoveData {
    MoveData() = default;
    // The constructors of this record take a TweenType, last; with By, a pos of (10, 0) shifts by
    // 10 from where the step starts.
    MoveData(platform::Vec2 pos, float duration, Easing easing = Easing::Linear, float delay = 0.0f,
             TweenType type = TweenType::To)
        : m_pos(pos), m_tween(type, easing, TimeData(duration, delay)) {}
    // TweenLerpData asks for the duration when the delay ends, on each replay, so with a range one
    // step may run for different lengths.
    MoveData(platform::Vec2 pos, RangeData duration, Easing easing = Easing::Linear, float delay = 0.0f,
             TweenType type = TweenType::To)
        : m_pos(pos), m_tween(type, easing, TimeData(duration, delay)) {}

    platform::Vec2 m_pos;
    TweenData m_tween;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_pos", &T::m_pos).Field("m_tween", &T::m_tween);
    }
};

struct FadeData {
    FadeData() = default;
    // The type stays at TweenData's default, To, so an alpha of 0.5 is where the step ends, not a
    // change of 0.5.
    FadeData(float alpha, float duration, Easing easing = Easing::Linear, float delay = 0.0f)
        : m_alpha(alpha), m_tween(easing, TimeData(duration, delay)) {}

    float m_alpha = 0.0f;
    TweenData m_tween;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_alpha", &T::m_alpha).Field("m_tween", &T::m_tween);
    }
};

struct ScaleData {
    ScaleData() = default;
    // A relative step cannot be asked for here; m_tween.m_tweenType has to be set afterwards.
    ScaleData(platform::Vec2 scale, float duration, Easing easing = Easing::Linear, float delay = 0.0f)
        : m_scale(scale), m_tween(easing, TimeData(duration, delay)) {}

    platform::Vec2 m_scale;
    TweenData m_tween;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_scale", &T::m_scale).Field("m_tween", &T::m_tween);
    }
};

struct RotationData {
    RotationData() = default;
    // Also a To step: 90 means ending at 90 degrees, not turning by a further 90.
    RotationData(float degrees, float duration, Easing easing = Easing::Linear, float delay = 0.0f)
        : m_rotation(degrees), m_tween(easing, TimeData(duration, delay)) {}

    float m_rotation = 0.0f;  // degrees
    TweenData m_tween;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_rotation", &T::m_rotation).Field("m_tween", &T::m_tween);
    }
};

// Without constructors this is an aggregate, so brace initialisation depends on the order of the
// two fields.
struct ColorData {
    platform::Color m_color;
    TweenData m_tween;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_color", &T::m_color).Field("m_tween", &T::m_tween);
    }
};

// A count from one number to another, shown in a text.
struct NumberData {
    // Both ends are given outright, so there is no TweenType: 0 to 100 counts up, 100 to 0 counts
    // down.
    float m_from = 0.0f;
    float m_to = 0.0f;
    Easing m_easeType = Easing::Linear;
    TimeData m_timeData;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_from", &T::m_from)
            .Field("m_to", &T::m_to)
            .Field("m_easeType", &T::m_easeType)
            .Field("m_timeData", &T::m_timeData);
    }
};

// A step record's value as the floats of its property.
inline TweenValues StepValue(const MoveData& d) {
    // Converts implicitly through the Vec2 constructor of TweenValues, giving x then y.
    return d.m_pos;
}
inline TweenValues StepValue(const FadeData& d) {
    return d.m_alpha;
}
inline TweenValues StepValue(const ScaleData& d) {
    return d.m_scale;
}
inline TweenValues StepValue(const RotationData& d) {
    return d.m_rotation;
}
inline TweenValues StepValue(const ColorData& d) {
    // Gives r, g, b and a, which fills TweenValues to its capacity.
    return d.m_color;
}

}  // namespace quorvane::tween
