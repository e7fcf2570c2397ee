/*
 * Passes matching events on to the rate manager, which is found through the engine at init. The
 * first matching entry calls Show once and ends the search.
 */
#include "src/pretend/components/PtdShowRateGame.h"

#include "src/core/ISceneStarter.h"
#include "src/rating/RateGameManager.h"

namespace quorvane::pretend {

void PtdShowRateGame::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_system = rategamesystem::FindRateGameManager(sceneStarter.Engine());
}

bool PtdShowRateGame::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : m_shouldShowRateGame) {
        if (!entry.Matches(ev, scope, false)) continue;
        // With no manager nothing is shown, yet the event still counts as handled.
        if (m_system) m_system->Show(m_isCheckCounter);
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdShowRateGame)

}  // namespace quorvane::pretend
