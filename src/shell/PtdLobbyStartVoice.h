#pragma once

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/shell/PtdVoiceComponent.h"

namespace quorvane::pretend {

// Greets the child in the lobby (on its start events): the first-visit lines on the first lobby
// start of a run of the game, the default lines on every later one.
class PtdLobbyStartVoice : public PtdVoiceComponent {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void PlayStartVoiceOver();
    void StopVoiceOver();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("startVoiceEv", &T::startVoiceEv)
            .Field("stopVoiceEv", &T::stopVoiceEv)
            .Field("lobbyFirstVisitSfx", &T::lobbyFirstVisitSfx)
            .Field("defaultStartVoiceSfx", &T::defaultStartVoiceSfx);
    }

    std::vector<BaseReceiverEv> startVoiceEv;
    std::vector<BaseReceiverEv> stopVoiceEv;
    std::vector<audio::SfxData> lobbyFirstVisitSfx;
    std::vector<audio::SfxData> defaultStartVoiceSfx;
};

}  // namespace quorvane::pretend
