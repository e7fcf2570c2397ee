/*
 * Waits for one configured event and, while active, writes its aisle id into the shared KgmSystem,
 * where the checkout reads it. InitComponent finds that system, so it has to run before the event
 * arrives.
 */
#include "src/supermarket/KgmSelectCashier.h"

#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/supermarket/KgmSystem.h"

namespace tumblewick::supermarket {

void KgmSelectCashier::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                     quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
}

bool KgmSelectCashier::OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                                      quorvane::pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // The base class handles the event first, so the active state is read after it.
    if (!IsActive() || !m_aisleEv.Matches(ev, scope, false)) return false;
    // Without a system the event still counts as received.
    if (m_system) m_system->SelectedAisle(m_aisleId);
    return true;
}

POSY_REGISTER_TYPE(KgmSelectCashier)

}  // namespace tumblewick::supermarket
