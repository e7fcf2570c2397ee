#pragma once

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/components/PtdParticleEmitter.h"

namespace quorvane::pretend {

class PtdParticle;

// An emitter of code-driven particles of one kind (confetti, dust, splashes, ...): m_total
// particle images made at init and reused for every run and every loop. A start event starts
// every particle from its delay, a stop event lets the running ones finish their life without
// restarting, and when the last has finished the emitter hides. It also runs outside a pretend
// scene: initialised without a game controller, started and updated by its owner.
class PtdParticleController : public PtdParticleEmitter {
public:
    enum class ParticleType {
        Confetti = 0,
        Dust = 1,
        Splash = 2,
        Spread = 3,
        Twinkle = 4,
        FallenLeaf = 5,
        FireFlies = 6,
        Circular = 7,
    };

    // A range of whole numbers for a particle's draws, [min, max); (0, 0) leaves the kind's own.
    struct ParticleRangeCustomization {
        ParticleRangeCustomization() = default;
        ParticleRangeCustomization(int minRange, int maxRange) : min(minRange), max(maxRange) {}

        bool IsSet() const { return min != 0 || max != 0; }

        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("min", &T::min)
                .Field("max", &T::max)
                .Check([](const T& range, platform::DataCheck& check) {
                    if (range.min > range.max) check.Error("min", "is above max");
                });
        }

        int min = 0;
        int max = 0;
    };

    // Re-picks every particle's picture from the list's indices [m_limitStart, m_limitEnd].
    struct LimitSpriteSelectionEv : BaseReceiverEv {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            BaseReceiverEv::Describe(t);
            t.Field("m_limitStart", &T::m_limitStart).Field("m_limitEnd", &T::m_limitEnd);
        }

        int m_limitStart = 0;
        int m_limitEnd = 0;
    };

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Without a game controller, as the menu runs its emitters; its events then go nowhere.
    void InitComponent(core::ISceneStarter& sceneStarter);
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // Shows the emitter and starts every particle from its delay, also those still running.
    void OnParticleStart();
    // A particle has finished its last life; the run ends with the last one.
    void OnParticleDone();
    const std::vector<PtdParticle*>& GetParticles() const { return m_particles; }
    bool IsLoop() const { return m_isLoop; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdParticleEmitter::Describe(t);
        t.Field("m_type", &T::m_type)
            .Field("m_onStartParticleEv", &T::m_onStartParticleEv)
            .Field("m_onStopParticleEv", &T::m_onStopParticleEv)
            .Field("m_limitSpriteSelectionEvs", &T::m_limitSpriteSelectionEvs)
            .Field("m_isLoop", &T::m_isLoop)
            .Field("m_showDelay", &T::m_showDelay)
            .Field("m_speedXRange", &T::m_speedXRange)
            .Field("m_speedYRange", &T::m_speedYRange)
            .Check([](const T& c, platform::DataCheck& check) {
                if (c.m_type == ParticleType::Circular)
                    check.Error("m_type", "Circular particles are made by a PtdCircularParticleController");
                if (static_cast<int>(c.m_type) < 0 || c.m_type > ParticleType::Circular)
                    check.Error("m_type", "is no kind of particle");
            });
    }

    ParticleType m_type = ParticleType::Confetti;
    BaseReceiverEv m_onStartParticleEv;
    BaseReceiverEv m_onStopParticleEv;
    std::vector<LimitSpriteSelectionEv> m_limitSpriteSelectionEvs;
    bool m_isLoop = false;
    ParticleRangeCustomization m_showDelay;
    ParticleRangeCustomization m_speedXRange;
    ParticleRangeCustomization m_speedYRange;

private:
    void InitParticles();
    // The behaviour of m_type; none for Circular.
    void AddParticleScript(platform::SceneObject& particle) const;

    int m_totalDone = 0;
    std::vector<PtdParticle*> m_particles;
    bool m_isRestartLoop = false;
};

}  // namespace quorvane::pretend
