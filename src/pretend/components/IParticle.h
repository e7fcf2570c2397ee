#pragma once

namespace platform {
class RectTransform;
}

namespace quorvane::pretend {

class PtdParticleController;

// One particle of an emitter: made once, then started again and again, each life a wait, a fade
// in, a movement and a fade out.
class IParticle {
public:
    virtual ~IParticle() = default;
    virtual void InitParticle(PtdParticleController& controller, platform::RectTransform& area) = 0;
    virtual void UpdateParticle(float dt) = 0;
    // Back to the start of a life: place, speeds, size, turn.
    virtual void ResetParticle() = 0;
    // A new life: reset, invisible, waiting its delay.
    virtual void OnInitTimerShow() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

}  // namespace quorvane::pretend
