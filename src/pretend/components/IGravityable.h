#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/IComponent.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

// An object that falls after its release until its contact area meets a ground.
class IGravityable : public virtual IComponent {
public:
    virtual platform::RectTransform* GroundedArea() const = 0;
    // The contact area's root rectangle.
    virtual util::CenteredRect GroundBound() const = 0;
    virtual bool ShouldFall() const = 0;
    virtual void SetShouldFall(bool shouldFall) = 0;
    virtual bool BeganLanded() const = 0;
    virtual void SetBeganLanded(bool beganLanded) = 0;
    // One frame of free fall.
    virtual void OnFalling(float dt) = 0;
    // One frame of landing (bounce, push-up, slide back in); true once it has come to rest.
    virtual bool HasGrounded(float dt) = 0;
};

}  // namespace quorvane::pretend
