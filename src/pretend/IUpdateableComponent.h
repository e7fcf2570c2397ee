#pragma once

#include "src/pretend/IComponent.h"

namespace quorvane::pretend {

// A component its object advances every frame.
class IUpdateableComponent : public virtual IComponent {
public:
    virtual void UpdateComponent(float dt) = 0;
};

}  // namespace quorvane::pretend
