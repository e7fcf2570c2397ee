#pragma once

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::audio {
class SfxManager;
}

namespace quorvane::pretend {

class PtdParticleController;

// On its events, takes the first free one of the scene's shared emitters, moves it to its place
// and starts it, with a sound; with none free, nothing shows.
class PtdShowGameParticle : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Takes its own transform when no place is set.
    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The first hidden shared emitter; none when all are busy.
    PtdParticleController* GetAvailable() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onShowGameParticleEvs", &T::m_onShowGameParticleEvs)
            .Field("m_particleArea", &T::m_particleArea)
            .Field("m_particleSfx", &T::m_particleSfx);
    }

    std::vector<BaseReceiverEv> m_onShowGameParticleEvs;
    platform::RectTransform* m_particleArea = nullptr;
    std::string m_particleSfx;

private:
    audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace quorvane::pretend
