#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/ComparisonType.h"
#include "src/pretend/EventScope.h"

namespace quorvane::pretend {

// What a component listens for, authored in the scene: one scope, an event-id pattern
// and a sender-id pattern.
class BaseReceiverEv {
public:
    BaseReceiverEv() = default;
    BaseReceiverEv(const BaseReceiverEv&) = default;
    BaseReceiverEv& operator=(const BaseReceiverEv&) = default;
    virtual ~BaseReceiverEv() = default;

    // Unless ignoreScope: the scope must be exactly m_type, and outside Internal the sender
    // id must match too. Then the event id must match.
    bool Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope) const;

    // Every receiver record may be looked at as one, wherever a component holds it.
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.template As<BaseReceiverEv>();
        t.Field("m_type", &T::m_type)
            .Field("m_eventId", &T::m_eventId)
            .Field("m_compareEvType", &T::m_compareEvType)
            .Field("m_senderId", &T::m_senderId)
            .Field("m_compareSenderType", &T::m_compareSenderType);
    }

    EventScope m_type = EventScope::Internal;
    std::string m_eventId;
    ComparisonType m_compareEvType = ComparisonType::Match;
    std::string m_senderId;  // not compared for Internal
    ComparisonType m_compareSenderType = ComparisonType::Match;
};

}  // namespace quorvane::pretend
