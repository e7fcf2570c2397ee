#pragma once

#include <vector>

#include "src/pretend/components/PtdTrackerBase.h"
#include "src/pretend/events/TrackNumberEv.h"

namespace quorvane::pretend {

// For each entry: a count missing from its record (or not a whole number) sends the not-found
// event; a count at or above the threshold sends the done event, at every check when repeatable,
// otherwise once ever (the processed record keeps the ids it acted on, across runs).
class PtdTrackNumber : public PtdTrackerBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdTrackerBase::Describe(t);
        t.Field("m_trackEvs", &T::m_trackEvs);
    }

    std::vector<TrackNumberEv> m_trackEvs;

protected:
    void Track() override;
};

}  // namespace quorvane::pretend
