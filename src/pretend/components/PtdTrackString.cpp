/*
 * Replays recorded strings as events, one lookup and one broadcast per entry, reading the
 * temporary or the lasting store as the entry asks.
 */
#include "src/pretend/components/PtdTrackString.h"

#include "src/pretend/save/PtdPersister.h"

namespace quorvane::pretend {

void PtdTrackString::Track() {
    for (const TrackerEv& entry : m_trackEvs) {
        std::string recorded;
        if (m_persister->GetStore(entry.m_isTemporary).TryGetString(entry.m_recordId, recorded)) {
            BroadcastEvent(BaseSenderEv(std::string(), recorded));
        } else {
            BroadcastNotFound(entry.m_onNotFoundEv);
        }
    }
}

POSY_REGISTER_TYPE(PtdTrackString)

}  // namespace quorvane::pretend
