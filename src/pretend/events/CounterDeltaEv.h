#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Adds m_delta to a counter, after setting it to 0 when m_resetFirst.
struct CounterDeltaEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_resetFirst", &T::m_resetFirst).Field("m_delta", &T::m_delta);
    }

    bool m_resetFirst = false;
    int m_delta = 0;
};

}  // namespace quorvane::pretend
