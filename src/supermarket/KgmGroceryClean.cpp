/*
 * Listens for one event and, while the component is active, has the shared system forget the goods
 * gathered so far. InitComponent looks the system up once and the handler reuses it.
 */
#include "src/supermarket/KgmGroceryClean.h"

#include "src/core/QrvEngine.h"
#include "src/supermarket/KgmSystem.h"

namespace tumblewick::supermarket {

void KgmGroceryClean::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                    quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
}

bool KgmGroceryClean::OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                                     quorvane::pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // The base has handled the event by now, so IsActive is read after that. False means the event
    // was not ours or came while inactive.
    if (!IsActive() || !m_onClearGroceryData.Matches(ev, scope, false)) return false;
    if (m_system) m_system->ClearCurrentGroceries();
    return true;
}

POSY_REGISTER_TYPE(KgmGroceryClean)

}  // namespace tumblewick::supermarket
