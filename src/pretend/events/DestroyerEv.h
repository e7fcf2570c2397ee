#pragma once

#include <string>

#include "platform/math/Vector.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// On a collision: destroys the object whose collider sent it, with the tween
// m_destroyTweenId, then sends m_onDestroyedEv.
struct DestroyerEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_anchorFromCenter", &T::m_anchorFromCenter)
            .Field("m_destroyTweenId", &T::m_destroyTweenId)
            .Field("m_onDestroyedEv", &T::m_onDestroyedEv);
    }

    platform::Vec2 m_anchorFromCenter;
    std::string m_destroyTweenId;
    BaseSenderEv m_onDestroyedEv;
};

}  // namespace quorvane::pretend
