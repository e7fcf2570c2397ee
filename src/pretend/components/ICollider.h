#pragma once

#include <vector>

#include "src/pretend/IActiveComponent.h"
#include "src/pretend/components/ColliderData.h"
#include "src/pretend/components/OnCollideData.h"

namespace quorvane::pretend {

// A component with named areas that released objects are tested against.
class ICollider : public virtual IActiveComponent {
public:
    virtual const std::vector<ColliderData>& Colliders() const = 0;
    // True when one of its triggers fired for the pair (and its event was sent).
    virtual bool ShouldCollide(const OnCollideData& collideData) = 0;
};

}  // namespace quorvane::pretend
