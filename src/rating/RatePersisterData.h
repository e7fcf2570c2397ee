#pragma once

#include "platform/scene/TypeRegistry.h"

namespace rategamesystem {

// "ratedata.txt": whether the rate prompt may still show, and the plays counted since it last showed.
struct RatePersisterData {
    bool m_stopRateGame = false;
    int m_counter = 0;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_stopRateGame", &T::m_stopRateGame).Field("m_counter", &T::m_counter);
    }
};

}  // namespace rategamesystem
