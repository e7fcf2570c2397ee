/*
 * Creates the circling sprites at init and switches them all on or off as events arrive. The
 * active state of its own object doubles as the record of whether the circle is running, and the
 * frame update turns the sprites only while m_isAnimated is set.
 */
#include "src/pretend/components/PtdCircularParticleController.h"

#include <numbers>

#include "src/pretend/components/PtdCircularParticle.h"

namespace quorvane::pretend {

namespace {

bool AnyMatches(const std::vector<BaseReceiverEv>& entries, const BaseSenderEv& ev, EventScope scope) {
    for (const BaseReceiverEv& entry : entries) {
        if (entry.Matches(ev, scope, false)) return true;
    }
    return false;
}

}  // namespace

void PtdCircularParticleController::InitComponent(core::ISceneStarter& sceneStarter,
                                                  IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (m_speed == 0.0f) m_speed = DefaultSpeed;
    const std::vector<platform::SceneObject*> particles =
        MakeParticles([](platform::SceneObject& object) { object.AddComponent<PtdCircularParticle>(); });
    // Half the width of the area: a width of 200 gives a radius of 100, whatever the height.
    const float radius = Area().Size().x / 2.0f;
    for (size_t i = 0; i < particles.size(); ++i) {
        auto* particle = particles[i]->GetComponent<PtdCircularParticle>();
        // Equal shares of a full turn: with m_total 4 the sprites start at 0, a quarter, a half
        // and three quarters of the circle.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(m_total);
        particle->InitParticle(Area(), angle, radius, m_speed);
        m_particles.push_back(particle);
    }
    // Must be hidden here, because OnReceiveEvent starts the circle only when the object is not
    // active.
    Object()->SetActive(false);
}

bool PtdCircularParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (AnyMatches(m_onStartParticleEv, ev, scope)) {
        // A start event during circling still returns true but does not throw the sprites back to
        // their first places. Start entries are tested before stop entries, so an event matching
        // both never stops the circle.
        if (!Object()->ActiveSelf()) StartCircling();
        return true;
    }
    if (AnyMatches(m_onStopParticleEv, ev, scope)) {
        StopCircling();
        return true;
    }
    return false;
}

void PtdCircularParticleController::StartCircling() {
    Object()->SetActive(true);
    m_isAnimated = true;
    for (PtdCircularParticle* particle : m_particles) particle->OnStart();
}

void PtdCircularParticleController::StopCircling() {
    Object()->SetActive(false);
    for (PtdCircularParticle* particle : m_particles) particle->OnStop();
    m_isAnimated = false;
    ParticlesDone();
}

void PtdCircularParticleController::UpdateComponent(float dt) {
    if (!IsActive() || !m_isAnimated) return;
    for (PtdCircularParticle* particle : m_particles) particle->UpdateParticle(dt);
}

POSY_REGISTER_TYPE(PtdCircularParticleController)

}  // namespace quorvane::pretend
