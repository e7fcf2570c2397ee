#pragma once

#include "src/pretend/IComponent.h"

namespace quorvane::pretend {

class IGravityable;

// A surface that stops falling objects.
class IGroundable : public virtual IComponent {
public:
    virtual bool IsGrounded(const IGravityable& gravityable) const = 0;
};

}  // namespace quorvane::pretend
