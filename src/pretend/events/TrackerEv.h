#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// What a tracker looks for: a record id, in the temporary record when m_isTemporary;
// m_onNotFoundEv is sent when it is not there.
struct TrackerEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_recordId", &T::m_recordId)
            .Field("m_isTemporary", &T::m_isTemporary)
            .Field("m_onNotFoundEv", &T::m_onNotFoundEv);
    }

    std::string m_recordId;
    bool m_isTemporary = false;
    BaseSenderEv m_onNotFoundEv;
};

}  // namespace quorvane::pretend
