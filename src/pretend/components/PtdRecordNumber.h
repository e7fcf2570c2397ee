#pragma once

#include "src/pretend/components/PtdRecorderBase.h"

namespace quorvane::pretend {

// Counts: each recording adds one to the whole number under the id, starting at 1 when there is
// none (or what is there is not a whole number).
class PtdRecordNumber : public PtdRecorderBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdRecorderBase::Describe(t);
    }

protected:
    void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) override;
};

}  // namespace quorvane::pretend
