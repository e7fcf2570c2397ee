#pragma once

#include <vector>

#include "src/audio/SfxData.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// A tap, with the sounds of the tapped state.
struct TapSenderEv : BaseSenderEv {
    using BaseSenderEv::BaseSenderEv;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseSenderEv::Describe(t);
        t.Field("m_sfxs", &T::m_sfxs);
    }

    std::vector<audio::SfxData> m_sfxs;
};

}  // namespace quorvane::pretend
