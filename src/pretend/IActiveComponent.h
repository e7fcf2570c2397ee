#pragma once

#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/EventScope.h"
#include "src/pretend/IComponent.h"

namespace quorvane::pretend {

// A component that hears every event delivered to its object and can send events.
class IActiveComponent : public virtual IComponent {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
    // Whether the component reacted; the answer only decides a debug line, never the delivery.
    virtual bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) = 0;
    // Sends on behalf of the owner.
    virtual void BroadcastEvent(const BaseSenderEv& ev) = 0;
};

}  // namespace quorvane::pretend
