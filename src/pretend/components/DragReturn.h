#pragma once

#include <memory>

#include "platform/math/Vector.h"
#include "src/tween/ITween.h"

namespace quorvane::pretend {

class PtdObject;

// How the drag components that return their object bring it back to where it came from.
// The object is in action while it glides, so it cannot be picked up halfway.

// The owner becomes a child of `parent` again, its root transform under the parent's, keeping
// its world position.
void ReturnToOriginParent(PtdObject& owner, PtdObject& parent);

// Starts a linear glide of the owner's anchored position to `to` and sets the owner in action.
std::unique_ptr<tween::ITween> StartSnapBackTween(PtdObject& owner, platform::Vec2 to, float duration,
                                                  tween::OnCompleteCallback onComplete = {});

// Advances a running glide; when it has finished, drops it and takes the owner out of action.
void UpdateSnapBackTween(std::unique_ptr<tween::ITween>& tween, PtdObject* owner, float dt);

}  // namespace quorvane::pretend
