#pragma once

#include "src/pretend/IComponent.h"

namespace quorvane::pretend {

// A component that brings its destroyed object back; the destruction controller drives it.
class IRespawnable : public virtual IComponent {
public:
    // A respawn has been started and not yet finished.
    virtual bool HasRespawned() const = 0;
    virtual void SetHasRespawned(bool hasRespawned) = 0;
    // Advances the respawn: true while it still runs.
    virtual bool Respawn(float dt) = 0;
};

}  // namespace quorvane::pretend
