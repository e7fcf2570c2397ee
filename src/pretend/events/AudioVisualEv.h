#pragma once

#include <vector>

#include "src/audio/SfxData.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/events/TweenSenderEv.h"
#include "src/pretend/events/TweenableData.h"

namespace quorvane::pretend {

// Plays (or stops) a tween of the owner and sounds; sends m_onDoneTweenEv when the tween completes.
struct AudioVisualEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_tween", &T::m_tween)
            .Field("m_sfxs", &T::m_sfxs)
            .Field("m_onDoneTweenEv", &T::m_onDoneTweenEv);
    }

    TweenableData m_tween;
    std::vector<audio::SfxData> m_sfxs;
    TweenSenderEv m_onDoneTweenEv;
};

}  // namespace quorvane::pretend
