#pragma once

#include <vector>

#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/CounterDeltaEv.h"
#include "src/pretend/events/CounterMaxEv.h"

namespace quorvane::pretend {

// Counts event-driven steps from 0 at each scene start (nothing is saved). After each step it
// reports, in this order: the maximum reached or passed, zero reached, and the count itself as an
// event whose id ends in it ("counted3", "counted-2"). m_maxCounter is set in the scene, by
// m_maxEvs, or by a scene controller at scene start.
class PtdCounter : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_deltaEvs", &T::m_deltaEvs)
            .Field("m_hasCountEv", &T::m_hasCountEv)
            .Field("m_onCountedEv", &T::m_onCountedEv)
            .Field("m_maxEvs", &T::m_maxEvs)
            .Field("m_hasMaxEv", &T::m_hasMaxEv)
            .Field("m_maxCounter", &T::m_maxCounter)
            .Field("m_onExceedMaxEv", &T::m_onExceedMaxEv)
            .Field("m_hasReachZeroEv", &T::m_hasReachZeroEv)
            .Field("m_onReachZeroEv", &T::m_onReachZeroEv);
    }

    std::vector<CounterDeltaEv> m_deltaEvs;
    bool m_hasCountEv = false;
    BaseSenderEv m_onCountedEv;
    std::vector<CounterMaxEv> m_maxEvs;
    bool m_hasMaxEv = false;
    int m_maxCounter = 0;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasReachZeroEv = false;
    BaseSenderEv m_onReachZeroEv;

private:
    void Step(const CounterDeltaEv& delta);

    int m_cur = 0;
};

}  // namespace quorvane::pretend
