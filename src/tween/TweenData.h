#pragma once

#include "src/tween/Easing.h"
#include "src/tween/TimeData.h"

namespace quorvane::tween {

// To: a step's value is where it ends. By: it is added to where the step starts.
enum class TweenType : int { To = 0, By = 1 };

// How one step runs: its kind of end value, its curve and its times.
struct TweenData {
    TweenData() = default;
    TweenData(TimeData time) : m_timeData(time) {}
    TweenData(Easing easing, TimeData time) : m_easeType(easing), m_timeData(time) {}
    TweenData(TweenType type, Easing easing, TimeData time)
        : m_tweenType(type), m_easeType(easing), m_timeData(time) {}

    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    TimeData m_timeData;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_tweenType", &T::m_tweenType)
            .Field("m_easeType", &T::m_easeType)
            .Field("m_timeData", &T::m_timeData);
    }
};

}  // namespace quorvane::tween
