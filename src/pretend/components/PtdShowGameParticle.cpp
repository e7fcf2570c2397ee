/*
 * Answers a matching event by starting one emitter from the game controller's shared list. The
 * sound manager is looked up at init and the place is settled at game start, so both are ready
 * when OnReceiveEvent places the emitter, starts it and plays the sound.
 */
#include "src/pretend/components/PtdShowGameParticle.h"

#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/pretend/IGameController.h"
#include "src/pretend/components/PtdParticleController.h"

namespace quorvane::pretend {

void PtdShowGameParticle::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
}

void PtdShowGameParticle::OnStartGame() {
    if (!m_particleArea) m_particleArea = &Transform();
}

bool PtdShowGameParticle::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // The first matching entry ends the search, so an event that matches two entries starts one
    // emitter.
    for (const BaseReceiverEv& entry : m_onShowGameParticleEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        if (PtdParticleController* emitter = GetAvailable()) {
            if (m_particleArea) emitter->Transform().SetWorldPosition(m_particleArea->WorldPosition().xy());
            emitter->OnParticleStart();
            if (m_sfxManager && !m_particleSfx.empty())
                m_sfxManager->PlaySound(m_particleSfx, 1, 0.0f, false, {});
        }
        // Handled even when no emitter was free; the sound is skipped then too.
        return true;
    }
    return false;
}

PtdParticleController* PtdShowGameParticle::GetAvailable() const {
    if (!m_gameController) return nullptr;
    for (PtdParticleController* emitter : m_gameController->GetGameParticles()) {
        // An active emitter counts as busy and is passed over, not restarted.
        if (emitter && !emitter->Object()->ActiveSelf()) return emitter;
    }
    return nullptr;
}

POSY_REGISTER_TYPE(PtdShowGameParticle)

}  // namespace quorvane::pretend
