#pragma once

#include "src/pretend/components/ColliderData.h"

namespace quorvane::pretend {

class ICollider;

// One colliding pair: the released object's collider and area, then the stationary ones.
struct OnCollideData {
    // Both owners rest on the same parent object: such objects never collide with each other.
    bool IsSticking() const;

    ICollider* m_collider = nullptr;
    ColliderData m_colliderData;
    ICollider* m_otherCollider = nullptr;
    ColliderData m_otherColliderData;
};

}  // namespace quorvane::pretend
