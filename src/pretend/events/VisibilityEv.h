#pragma once

#include "platform/core/SceneObject.h"
#include "src/pretend/events/ActivatorEv.h"

namespace quorvane::pretend {

// Shows (m_flag true) or hides m_otherObject, or the owner's own object when none is set.
struct VisibilityEv : ActivatorEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        ActivatorEv::Describe(t);
        t.Field("m_otherObject", &T::m_otherObject);
    }

    platform::SceneObject* m_otherObject = nullptr;
};

}  // namespace quorvane::pretend
