#pragma once

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// Asks for a rewarded advertisement; m_onRewardedEv is sent once it was watched.
struct AdsRewardedEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_onRewardedEv", &T::m_onRewardedEv);
    }

    BaseSenderEv m_onRewardedEv;
};

}  // namespace quorvane::pretend
