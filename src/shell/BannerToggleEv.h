#pragma once

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"

namespace tumblewick::posyvale {

// Shows (m_flag true) or hides the advertising banner when the event matches.
struct BannerToggleEv : quorvane::pretend::BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_flag", &T::m_flag);
    }

    bool m_flag = false;
};

}  // namespace tumblewick::posyvale
