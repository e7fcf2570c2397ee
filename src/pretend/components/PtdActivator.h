#pragma once

#include <vector>

#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/VisibilityEv.h"

namespace quorvane::pretend {

// Shows or hides scene objects on events: the first matching entry decides, for its other
// object or, without one, for the owner's own object.
class PtdActivator : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_visibilityEv", &T::m_visibilityEv);
    }

    std::vector<VisibilityEv> m_visibilityEv;
};

}  // namespace quorvane::pretend
