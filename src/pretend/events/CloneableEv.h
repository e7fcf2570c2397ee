#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Shows the next free copy with the sprite named by the received event id, scaled by
// m_nativeSizeRatio and limited to m_maxSize (each only when above 0).
struct CloneableEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_nativeSizeRatio", &T::m_nativeSizeRatio).Field("m_maxSize", &T::m_maxSize);
    }

    float m_nativeSizeRatio = 0.0f;
    float m_maxSize = 0.0f;
};

}  // namespace quorvane::pretend
