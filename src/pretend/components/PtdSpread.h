#pragma once

#include "src/pretend/components/ParticleLerp.h"
#include "src/pretend/components/PtdParticle.h"

namespace quorvane::pretend {

// A piece of a burst: flies straight out from the centre past the area's edge, and fades there.
class PtdSpread : public PtdParticle {
public:
    void ResetParticle() override;

protected:
    Defaults KindDefaults() const override { return {{0, 200}, {100, 250}, {0, 0}, 20.0f}; }
    void UpdateMove(float dt) override;
    void OnDone() override;

private:
    ParticleLerp<platform::Vec2> m_tweenMove;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
};

}  // namespace quorvane::pretend
