#include "src/pretend/components/PtdRecordNumber.h"

#include <limits>

namespace quorvane::pretend {

// A count already at the largest whole number stays there instead of overflowing.
void PtdRecordNumber::Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv&) {
    int count = 0;
    const bool counted = store.TryGetInt(recordId, count);
    const int next = !counted ? 1 : count < std::numeric_limits<int>::max() ? count + 1 : count;
    store.InsertPair(KVData(recordId, next));
}

POSY_REGISTER_TYPE(PtdRecordNumber)

}  // namespace quorvane::pretend
