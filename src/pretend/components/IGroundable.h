#pragma once

#include "src/pretend/IComponent.h"

namespace quorvane::pretend {

class IGravityable;

// A surface that stops falling objects.
class IGroundable : public virtual IComponent {
public:
    virtual bool IsGrounded(const IGravityable& gravityable) const = 0;
    // The surface lies under the contact area: level with it sideways, its top no higher than
    // the area's bottom edge, so a fall would meet it.
    virtual bool IsBelow(const IGravityable& gravityable) const = 0;
};

}  // namespace quorvane::pretend
