/*
 * Adds one integer to the receiver event; the maximum is 0 unless the data sets it.
 */
#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Sets a counter's maximum.
struct CounterMaxEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_max", &T::m_max);
    }

    int m_max = 0;
};

}  // namespace quorvane::pretend
