#pragma once

#include <string>
#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// Records the ids (in the temporary record when m_isTemporary), then sends m_onRecordedEv.
struct RecordEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_recordIds", &T::m_recordIds)
            .Field("m_isTemporary", &T::m_isTemporary)
            .Field("m_onRecordedEv", &T::m_onRecordedEv);
    }

    std::vector<std::string> m_recordIds;
    bool m_isTemporary = false;
    BaseSenderEv m_onRecordedEv;
};

}  // namespace quorvane::pretend
