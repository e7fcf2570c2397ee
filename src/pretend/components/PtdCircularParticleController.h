#pragma once

#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/components/PtdParticleEmitter.h"

namespace quorvane::pretend {

class PtdCircularParticle;

// Sprites circling the emitter's centre, evenly spaced on a circle as wide as its area: a start
// event shows them turning, a stop event hides them.
class PtdCircularParticleController : public PtdParticleEmitter {
public:
    static constexpr float DefaultSpeed = 3.0f;

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    const std::vector<PtdCircularParticle*>& GetParticles() const { return m_particles; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdParticleEmitter::Describe(t);
        t.Field("m_onStartParticleEv", &T::m_onStartParticleEv)
            .Field("m_onStopParticleEv", &T::m_onStopParticleEv)
            .Field("m_speed", &T::m_speed);
    }

    std::vector<BaseReceiverEv> m_onStartParticleEv;
    std::vector<BaseReceiverEv> m_onStopParticleEv;
    float m_speed = 0.0f;  // radians per second; 0 turns at DefaultSpeed

private:
    void StartCircling();
    void StopCircling();

    std::vector<PtdCircularParticle*> m_particles;
};

}  // namespace quorvane::pretend
