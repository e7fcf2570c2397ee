#pragma once

#include "src/pretend/components/PtdParticle.h"

namespace quorvane::pretend {

// A drop of a splash: thrown up from the centre, spinning, pulled down by its own gravity, and
// fading after 1 to 2 seconds.
class PtdSplash : public PtdParticle {
public:
    void ResetParticle() override;
    // Shown, then lives 1 to 2 seconds.
    void OnShow() override;

protected:
    Defaults KindDefaults() const override { return {{0, 300}, {0, 180}, {220, 400}, 4.0f}; }
    void UpdateMove(float dt) override;

private:
    float m_gravity = 0.0f;
};

}  // namespace quorvane::pretend
