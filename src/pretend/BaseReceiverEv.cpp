/*
 * Tests an event against a receiver record, cheapest check first: scope, then sender id, then
 * event id.
 */
#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

bool BaseReceiverEv::Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope) const {
    if (!ignoreScope) {
        if (scope != m_type) return false;
        // The qualifier is needed because the member Matches hides the free function. The received
        // id goes on the left and the configured pattern on the right; swapping them would reverse
        // Contain, StartsWith and EndsWith.
        if (scope != EventScope::Internal &&
            !pretend::Matches(sender.m_senderId, m_senderId, m_compareSenderType)) {
            return false;
        }
    }
    return pretend::Matches(sender.m_eventId, m_eventId, m_compareEvType);
}

}  // namespace quorvane::pretend
