/*
 * Formats an event's two ids as one line, such as "Event ID = open, Sender ID = door".
 */
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

std::string BaseSenderEv::ToString() const {
    return "Event ID = " + m_eventId + ", Sender ID = " + m_senderId;
}

}  // namespace quorvane::pretend
