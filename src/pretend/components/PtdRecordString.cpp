/*
 * Stores the received event's id under recordId; PtdRecorderBase does the matching and picks the
 * store.
 */
#include "src/pretend/components/PtdRecordString.h"

namespace quorvane::pretend {

void PtdRecordString::Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) {
    store.InsertPair(KVData(recordId, ev.m_eventId));
}

POSY_REGISTER_TYPE(PtdRecordString)

}  // namespace quorvane::pretend
