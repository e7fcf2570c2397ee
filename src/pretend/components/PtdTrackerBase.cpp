/*
 * Decides when a tracker checks its records, while the derived class's Track decides what to send.
 * InitComponent must run first, because without the persister it finds, Track is not called.
 */
#include "src/pretend/components/PtdTrackerBase.h"

#include "src/pretend/save/PtdPersister.h"

namespace quorvane::pretend {

void PtdTrackerBase::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindPtdPersister(sceneStarter.Engine());
}

void PtdTrackerBase::OnStartGame() {
    PtdComponentActive::OnStartGame();
    if (m_persister) Track();
}

bool PtdTrackerBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : m_shouldTrackEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        // One check serves the whole event however many entries match, and the event counts as
        // handled even without a persister.
        if (m_persister) Track();
        return true;
    }
    return false;
}

}  // namespace quorvane::pretend
