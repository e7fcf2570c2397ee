#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Switches the component that hears it on (m_flag true) or off.
struct ActivatorEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_flag", &T::m_flag);
    }

    bool m_flag = false;
};

}  // namespace quorvane::pretend
