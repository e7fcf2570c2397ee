/*
 * Runs a fixed set of particles as one unit. Init gives the images their behaviour, collects them
 * in m_particles and hides the object, so it has to come before any start. A start shows the
 * object and sends every particle back to its delay, after which UpdateComponent ticks them for as
 * long as m_isAnimated is set. Finished particles report through OnParticleDone, and the report
 * that brings the count to m_total ends the run and hides the object again.
 */
#include "src/pretend/components/PtdParticleController.h"

#include "src/pretend/components/PtdConfetti.h"
#include "src/pretend/components/PtdDust.h"
#include "src/pretend/components/PtdFallenLeaf.h"
#include "src/pretend/components/PtdFireFlies.h"
#include "src/pretend/components/PtdSplash.h"
#include "src/pretend/components/PtdSpread.h"
#include "src/pretend/components/PtdTwinkle.h"

namespace quorvane::pretend {

void PtdParticleController::InitComponent(core::ISceneStarter& sceneStarter,
                                          IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    InitParticles();
}

void PtdParticleController::InitComponent(core::ISceneStarter&) {
    m_gameController = nullptr;
    // The base initialiser takes a game controller and is not called here, so the active state is
    // set by hand from m_isInactive. UpdateComponent does nothing while that state is off.
    SetIsActive(!m_isInactive);
    InitParticles();
}

void PtdParticleController::InitParticles() {
    for (platform::SceneObject* particle :
         MakeParticles([this](platform::SceneObject& object) { AddParticleScript(object); })) {
        if (auto* behaviour = particle->GetComponent<PtdParticle>()) {
            behaviour->InitParticle(*this, Area());
            m_particles.push_back(behaviour);
        }
    }
    // A stop event clears m_isLoop, so the configured value is kept here for the next start event
    // to restore.
    m_isRestartLoop = m_isLoop;
    Object()->SetActive(false);
}

void PtdParticleController::AddParticleScript(platform::SceneObject& particle) const {
    switch (m_type) {
        case ParticleType::Confetti:
            particle.AddComponent<PtdConfetti>();
            break;
        case ParticleType::Dust:
            particle.AddComponent<PtdDust>();
            break;
        case ParticleType::Splash:
            particle.AddComponent<PtdSplash>();
            break;
        case ParticleType::Spread:
            particle.AddComponent<PtdSpread>();
            break;
        case ParticleType::Twinkle:
            particle.AddComponent<PtdTwinkle>();
            break;
        case ParticleType::FallenLeaf:
            particle.AddComponent<PtdFallenLeaf>();
            break;
        case ParticleType::FireFlies:
            particle.AddComponent<PtdFireFlies>();
            break;
        case ParticleType::Circular:
            break;
    }
}

bool PtdParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (m_onStartParticleEv.Matches(ev, scope, false)) {
        m_isLoop = m_isRestartLoop;
        OnParticleStart();
        return true;
    }
    if (m_onStopParticleEv.Matches(ev, scope, false)) {
        m_isLoop = false;
        return true;
    }
    // The first matching entry wins; later entries are not looked at for the same event.
    for (const LimitSpriteSelectionEv& entry : m_limitSpriteSelectionEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        for (PtdParticle* particle : m_particles) {
            // SetImage draws below its upper bound, hence the + 1: limits 2 and 4 become a draw
            // from [2, 5), which can give picture 2, 3 or 4.
            if (platform::Image* image = particle->GetComponent<platform::Image>())
                SetImage(*image, entry.m_limitStart, entry.m_limitEnd + 1);
        }
        return true;
    }
    return false;
}

// A start while particles still run begins the count again, so the run lasts for every particle.
void PtdParticleController::OnParticleStart() {
    Object()->SetActive(true);
    m_isAnimated = true;
    // Reports of a run that is broken off must not count for the new one: with m_total 5 and 3
    // already done, the new run would otherwise end after 2 reports.
    m_totalDone = 0;
    for (PtdParticle* particle : m_particles) particle->OnInitTimerShow();
}

void PtdParticleController::OnParticleDone() {
    // With m_total 3, the first two reports return here and the third ends the run.
    if (++m_totalDone < m_total) return;
    m_isAnimated = false;
    m_totalDone = 0;
    ParticlesDone();
}

void PtdParticleController::UpdateComponent(float dt) {
    if (!IsActive() || !m_isAnimated) return;
    // The flag is tested again before each particle because a particle's update may deliver the
    // last report and end the run; the remaining particles are then left alone.
    for (size_t i = 0; i < m_particles.size() && m_isAnimated; ++i) m_particles[i]->UpdateParticle(dt);
}

POSY_REGISTER_TYPE(PtdParticleController)

}  // namespace quorvane::pretend
