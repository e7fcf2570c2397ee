#include "src/pretend/components/PtdCounter.h"

#include <limits>

namespace quorvane::pretend {

namespace {

// The count has no bounds of its own, but an int has: it stops at them rather than overflow.
int Add(int count, int delta) {
    const long long sum = static_cast<long long>(count) + delta;
    const long long lowest = std::numeric_limits<int>::lowest();
    const long long highest = std::numeric_limits<int>::max();
    return static_cast<int>(sum < lowest ? lowest : sum > highest ? highest : sum);
}

}  // namespace

bool PtdCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const CounterDeltaEv& delta : m_deltaEvs) {
        if (!delta.Matches(ev, scope, false)) continue;
        Step(delta);
        return true;
    }
    // The maximum changes quietly: the count is not checked against it until the next step.
    for (const CounterMaxEv& max : m_maxEvs) {
        if (!max.Matches(ev, scope, false)) continue;
        m_maxCounter = max.m_max;
        return true;
    }
    return false;
}

void PtdCounter::Step(const CounterDeltaEv& delta) {
    if (delta.m_resetFirst) m_cur = 0;
    m_cur = Add(m_cur, delta.m_delta);
    if (m_hasMaxEv && m_cur >= m_maxCounter) BroadcastEvent(m_onExceedMaxEv);
    if (m_hasReachZeroEv && m_cur == 0) BroadcastEvent(m_onReachZeroEv);
    if (m_hasCountEv) {
        BroadcastEvent(
            BaseSenderEv(m_onCountedEv.m_senderId, m_onCountedEv.m_eventId + std::to_string(m_cur)));
    }
}

POSY_REGISTER_TYPE(PtdCounter)

}  // namespace quorvane::pretend
