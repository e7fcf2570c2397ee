/*
 * Passes matching events on to the scene's particle pool, which is looked up once at init,
 * together with the effect's id and a world position.
 */
#include "src/pretend/components/PtdPoolEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/pretend/PtdObject.h"
#include "src/twodee/WParticlePool.h"

namespace quorvane::pretend {

void PtdPoolEffect::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_pool = sceneStarter.GetController<zindle::twodee::WParticlePool>();
    // Reported once here, since OnReceiveEvent passes over a missing pool without a message and
    // still returns true for a matching event.
    if (!m_pool)
        platform::LogError("pool effect of \"" + Object()->Path() +
                           "\": the scene has no WParticlePool, so \"" + m_effectId + "\" never plays");
}

bool PtdPoolEffect::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : m_playEffectEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        // Chosen and read at each event, not at init, so the effect plays where the place is at
        // that moment.
        const platform::RectTransform* place = m_place ? m_place : Owner()->RootTransform();
        if (m_pool) m_pool->Activate(m_effectId, place->WorldPosition());
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdPoolEffect)

}  // namespace quorvane::pretend
