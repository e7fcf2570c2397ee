/*
 * Compares recorded counts with thresholds and broadcasts the outcome entry by entry, so one check
 * can send several events.
 */
#include "src/pretend/components/PtdTrackNumber.h"

#include "src/pretend/save/PtdPersister.h"

namespace quorvane::pretend {

void PtdTrackNumber::Track() {
    for (const TrackNumberEv& entry : m_trackEvs) {
        int count = 0;
        if (!m_persister->GetStore(entry.m_isTemporary).TryGetInt(entry.m_recordId, count)) {
            BroadcastNotFound(entry.m_onNotFoundEv);
            continue;
        }
        // With a threshold of 3, a count of 3 goes on and a count of 2 is skipped silently.
        if (count < entry.m_threshold) continue;
        if (!entry.m_isRepeatable) {
            SaveObjectData& processed = m_persister->GetProcessedRecord();
            int acted = 0;
            if (processed.TryGetInt(entry.m_recordId, acted)) continue;
            // Marked before the broadcast, so a check set off by that event already finds it done.
            processed.AddPair(KVData(entry.m_recordId, count));
        }
        BroadcastEvent(entry.m_onDoneEv);
    }
}

POSY_REGISTER_TYPE(PtdTrackNumber)

}  // namespace quorvane::pretend
