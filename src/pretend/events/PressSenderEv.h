#pragma once

#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/events/PressType.h"

namespace quorvane::pretend {

// A sender event that also tells whether a press was held long enough or let go.
struct PressSenderEv : BaseSenderEv {
    PressSenderEv() = default;
    PressSenderEv(const BaseSenderEv& ev, PressType type) : BaseSenderEv(ev), m_type(type) {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseSenderEv::Describe(t);
        t.Field("m_type", &T::m_type);
    }

    PressType m_type = PressType::Hold;
};

}  // namespace quorvane::pretend
