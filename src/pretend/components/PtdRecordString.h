#pragma once

#include "src/pretend/components/PtdRecorderBase.h"

namespace quorvane::pretend {

// Remembers a choice: the received event's id becomes the text under the id.
class PtdRecordString : public PtdRecorderBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdRecorderBase::Describe(t);
    }

protected:
    void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) override;
};

}  // namespace quorvane::pretend
