#pragma once

#include "platform/math/Vector.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/events/StickableSenderEv.h"

namespace quorvane::pretend {

// On a collision: sticks to the object collided with by a glide of m_duration seconds (into
// its area when m_centerToParent, else by m_offset from where it is), then sends m_onStickedEv.
struct StickableEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_centerToParent", &T::m_centerToParent)
            .Field("m_offset", &T::m_offset)
            .Field("m_duration", &T::m_duration)
            .Field("m_onStickedEv", &T::m_onStickedEv);
    }

    bool m_centerToParent = false;
    platform::Vec2 m_offset;
    float m_duration = 0.0f;
    StickableSenderEv m_onStickedEv;
};

}  // namespace quorvane::pretend
