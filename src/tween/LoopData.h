#pragma once

#include "platform/scene/TypeRegistry.h"

namespace quorvane::tween {

enum class Loop : int { Restart = 0, Yoyo = 1 };

// How often a run repeats: 0 plays it once, n > 0 plays it n more times, a negative count forever.
struct LoopData {
    LoopData() = default;
    LoopData(int count, Loop type = Loop::Restart) : m_loopCount(count), m_loopType(type) {}

    int m_loopCount = 0;
    Loop m_loopType = Loop::Restart;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_loopCount", &T::m_loopCount).Field("m_loopType", &T::m_loopType);
    }
};

}  // namespace quorvane::tween
