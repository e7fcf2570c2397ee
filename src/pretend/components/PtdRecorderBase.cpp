/*
 * Holds the matching and looping that recorders share: OnReceiveEvent picks the store for each
 * entry, and the derived Record decides what is written there.
 */
#include "src/pretend/components/PtdRecorderBase.h"

#include "src/pretend/save/PtdPersister.h"

namespace quorvane::pretend {

void PtdRecorderBase::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindPtdPersister(sceneStarter.Engine());
}

bool PtdRecorderBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_persister) return false;
    for (const RecordEv& entry : m_recordEvs) {
        // An entry without record ids is skipped whole, so it sends no recorded event either.
        if (entry.m_recordIds.empty() || !entry.Matches(ev, scope, false)) continue;
        for (const std::string& recordId : entry.m_recordIds) {
            Record(recordId, m_persister->GetStore(entry.m_isTemporary), ev);
        }
        // Sent after the loop, so listeners find all of this entry's ids already recorded.
        BroadcastEvent(entry.m_onRecordedEv);
    }
    return false;
}

}  // namespace quorvane::pretend
