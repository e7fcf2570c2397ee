#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/IComponent.h"

namespace quorvane::pretend {

// An object drawn in front of those whose base is higher up.
class ILayerable : public virtual IComponent {
public:
    virtual platform::RectTransform* LayerArea() const = 0;
    // The height of the object's base.
    virtual float Pivot() const = 0;
    // Draws the object after its siblings.
    virtual void SortLayer() = 0;
};

}  // namespace quorvane::pretend
