#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::pretend {

// What a component sends: who (authored with the event, not taken from the sending
// object) and what happened. Subclasses carry data; receivers test the delivered
// event's class when they need it.
class BaseSenderEv {
public:
    BaseSenderEv() = default;
    explicit BaseSenderEv(std::string eventId) : m_eventId(std::move(eventId)) {}
    BaseSenderEv(std::string senderId, std::string eventId)
        : m_senderId(std::move(senderId)), m_eventId(std::move(eventId)) {}
    BaseSenderEv(const BaseSenderEv&) = default;
    BaseSenderEv& operator=(const BaseSenderEv&) = default;
    virtual ~BaseSenderEv() = default;

    // An event with neither a sender id nor an event id is never delivered.
    bool IsSendable() const { return !m_senderId.empty() || !m_eventId.empty(); }
    std::string ToString() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_senderId", &T::m_senderId).Field("m_eventId", &T::m_eventId);
    }

    std::string m_senderId;
    std::string m_eventId;
};

}  // namespace quorvane::pretend
