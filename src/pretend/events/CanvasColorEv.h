#pragma once

#include "platform/math/Vector.h"
#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Changes the drawer's colour to m_color.
struct CanvasColorEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_color", &T::m_color);
    }

    platform::Color m_color;
};

}  // namespace quorvane::pretend
