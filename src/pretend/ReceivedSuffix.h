#pragma once

#include <string_view>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// What the received event id adds after an entry's own event id, the entry being written to
// match by prefix ("pic_" receiving "pic_bee" gives "bee"). Empty when the received id is no
// longer than the entry's, as a NotEqual entry may receive.
inline std::string_view ReceivedSuffix(const BaseSenderEv& received, const BaseReceiverEv& entry) {
    const std::string_view id = received.m_eventId;
    return id.size() > entry.m_eventId.size() ? id.substr(entry.m_eventId.size()) : std::string_view{};
}

}  // namespace quorvane::pretend
