/*
 * Passes matching events to the rate manager as counts: InitComponent looks the manager up, and
 * OnReceiveEvent adds one and then asks whether the limit is passed.
 */
#include "src/pretend/components/PtdRateGameCounter.h"

#include "src/core/ISceneStarter.h"
#include "src/rating/RateGameManager.h"

namespace quorvane::pretend {

void PtdRateGameCounter::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_system = rategamesystem::FindRateGameManager(sceneStarter.Engine());
}

bool PtdRateGameCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : m_onAddCount) {
        if (!entry.Matches(ev, scope, false)) continue;
        if (m_system) {
            m_system->AddCount();
            // Asked after AddCount, so the play just added is included. The event is sent on every
            // match for which this is true, not just the first.
            if (m_system->IsExceedCounter()) BroadcastEvent(m_onExceedMaxEv);
        }
        // Counts as handled even without a manager, when nothing is counted.
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdRateGameCounter)

}  // namespace quorvane::pretend
