#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Steps through a selection list by m_delta.
struct SelectableEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_delta", &T::m_delta);
    }

    int m_delta = 0;
};

}  // namespace quorvane::pretend
