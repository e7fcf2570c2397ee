#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::pretend {

// A tween of the owner to play, or to stop when m_shouldStop.
struct TweenableData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_tweenId", &T::m_tweenId).Field("m_shouldStop", &T::m_shouldStop);
    }

    std::string m_tweenId;
    bool m_shouldStop = false;
};

}  // namespace quorvane::pretend
