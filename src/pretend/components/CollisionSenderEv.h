#pragma once

#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/components/OnCollideData.h"

namespace quorvane::pretend {

// A trigger fired: its authored event, carrying the pair that collided for the
// receivers that act on one of the two objects.
struct CollisionSenderEv : BaseSenderEv {
    CollisionSenderEv(const BaseSenderEv& ev, OnCollideData data)
        : BaseSenderEv(ev), m_data(std::move(data)) {}

    OnCollideData m_data;
};

}  // namespace quorvane::pretend
