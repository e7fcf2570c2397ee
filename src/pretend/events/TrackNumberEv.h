#pragma once

#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/events/TrackerEv.h"

namespace quorvane::pretend {

// A tracker that counts: m_onDoneEv once the count reaches m_threshold, again each time
// when m_isRepeatable.
struct TrackNumberEv : TrackerEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        TrackerEv::Describe(t);
        t.Field("m_threshold", &T::m_threshold)
            .Field("m_isRepeatable", &T::m_isRepeatable)
            .Field("m_onDoneEv", &T::m_onDoneEv);
    }

    int m_threshold = 0;
    bool m_isRepeatable = false;
    BaseSenderEv m_onDoneEv;
};

}  // namespace quorvane::pretend
