#pragma once

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// Asks for a rewarded advertisement; sends m_onRewardedEv once it was watched.
struct AdsRewardedEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_onRewardedEv", &T::m_onRewardedEv);
    }

    BaseSenderEv m_onRewardedEv;
};

}  // namespace quorvane::pretend
