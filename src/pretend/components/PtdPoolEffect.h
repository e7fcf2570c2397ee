#pragma once

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace zindle::twodee {
class WParticlePool;
}

namespace quorvane::pretend {

// Plays an effect of the scene's particle pool (the one the minigames play from) at its place
// on its events, so a pretend scene can show engine particle effects too.
class PtdPoolEffect : public PtdComponentActive {
public:
    // Finds the scene's pool; without one its events show nothing (logged).
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_playEffectEvs", &T::m_playEffectEvs)
            .Field("m_effectId", &T::m_effectId)
            .Field("m_place", &T::m_place);
    }

    std::vector<BaseReceiverEv> m_playEffectEvs;
    std::string m_effectId;
    // Where the effect plays; the owner's place when none is set.
    platform::RectTransform* m_place = nullptr;

private:
    zindle::twodee::WParticlePool* m_pool = nullptr;
};

}  // namespace quorvane::pretend
