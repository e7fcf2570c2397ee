#pragma once

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/shell/PtdVoiceComponent.h"

namespace quorvane::pretend {

// Praises the child on its events with a random line, never over a praise still being said;
// about one praise in three is the unique one, when there is one.
class PtdTapPraiseVoice : public PtdVoiceComponent {
public:
    // Never counts as handled: other components hear the same event.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void PlayRandomPraiseSfx();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("praiseVoiceEv", &T::praiseVoiceEv)
            .Field("praiseVoiceSfxs", &T::praiseVoiceSfxs)
            .Field("uniquePraise", &T::uniquePraise);
    }

    std::vector<BaseReceiverEv> praiseVoiceEv;
    std::vector<audio::SfxData> praiseVoiceSfxs;
    audio::SfxData uniquePraise;
};

}  // namespace quorvane::pretend
