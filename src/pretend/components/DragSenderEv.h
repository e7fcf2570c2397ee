#pragma once

#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/components/DragType.h"

namespace quorvane::pretend {

// A sender event that also tells which phase of a drag it reports.
struct DragSenderEv : BaseSenderEv {
    DragSenderEv() = default;
    DragSenderEv(const BaseSenderEv& ev, DragType type) : BaseSenderEv(ev), m_type(type) {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseSenderEv::Describe(t);
        t.Field("m_type", &T::m_type);
    }

    DragType m_type = DragType::Began;
};

}  // namespace quorvane::pretend
