/*
 * Looks up the persister at init and, on a matching event, removes data from its temporary record.
 */
#include "src/pretend/components/PtdClearTemporaryRecord.h"

#include "src/pretend/save/PtdPersister.h"

namespace quorvane::pretend {

void PtdClearTemporaryRecord::InitComponent(core::ISceneStarter& sceneStarter,
                                            IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_ptdPersister = FindPtdPersister(sceneStarter.Engine());
}

bool PtdClearTemporaryRecord::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    for (const ClearData& entry : m_clearTemporaryData) {
        // The first matching entry ends the search, so when two entries match the same event only
        // the earlier one is carried out.
        if (!entry.m_clearEvs.Matches(ev, scope, false)) continue;
        // Without a persister there is nothing to clear, yet the event still returns true, just as
        // after a removal.
        if (!m_ptdPersister) return true;
        SaveObjectData& temporary = m_ptdPersister->GetTemp();
        if (entry.m_clearAllRecord) {
            temporary.Clear();
        } else {
            temporary.RemovePair(entry.m_recordName);
        }
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdClearTemporaryRecord)

}  // namespace quorvane::pretend
