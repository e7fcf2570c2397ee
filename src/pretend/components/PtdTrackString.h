#pragma once

#include <vector>

#include "src/pretend/components/PtdTrackerBase.h"
#include "src/pretend/events/TrackerEv.h"

namespace quorvane::pretend {

// For each entry: the text recorded under its id comes back as the event id of an event with no
// sender id (a picked picture, "cat"); a missing one sends the not-found event.
class PtdTrackString : public PtdTrackerBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdTrackerBase::Describe(t);
        t.Field("m_trackEvs", &T::m_trackEvs);
    }

    std::vector<TrackerEv> m_trackEvs;

protected:
    void Track() override;
};

}  // namespace quorvane::pretend
