#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/shell/PtdVoiceComponent.h"

namespace quorvane::pretend {

// Greets the child when the scene starts (on its start events): a first-time line the very first
// time, remembered across starts of the game; after that a back line when the child comes back
// from one of the named scenes (from any scene when none is named), otherwise a random greeting.
class PtdStartVoice : public PtdVoiceComponent {
public:
    // Gives the first-time id its entry, not yet said.
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void PlayStartVoiceOver();
    void StopVoiceOver();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("startVoiceEv", &T::startVoiceEv)
            .Field("stopVoiceEv", &T::stopVoiceEv)
            .Field("firsttimePlayVoiceKeyID", &T::firsttimePlayVoiceKeyID)
            .Field("firsttimePlayVoiceSfx", &T::firsttimePlayVoiceSfx)
            .Field("playOnBackFromSpecificScenes", &T::playOnBackFromSpecificScenes)
            .Field("backSceneVoiceSfx", &T::backSceneVoiceSfx)
            .Field("defaultStartVoiceSfx", &T::defaultStartVoiceSfx);
    }

    std::vector<BaseReceiverEv> startVoiceEv;
    std::vector<BaseReceiverEv> stopVoiceEv;
    std::string firsttimePlayVoiceKeyID;
    audio::SfxData firsttimePlayVoiceSfx;
    std::vector<std::string> playOnBackFromSpecificScenes;
    audio::SfxData backSceneVoiceSfx;
    std::vector<audio::SfxData> defaultStartVoiceSfx;

private:
    bool CameBackFromNamedScene() const;
};

}  // namespace quorvane::pretend
