#pragma once

#include "src/pretend/components/PtdParticle.h"

namespace quorvane::pretend {

// A puff of dust: appears anywhere in the area, drifts and spins, and fades after 1 to 4 seconds.
class PtdDust : public PtdParticle {
public:
    void ResetParticle() override;
    // Shown, then lives 1 to 4 seconds.
    void OnShow() override;

protected:
    Defaults KindDefaults() const override { return {{0, 60}, {1, 40}, {20, 80}, 4.0f}; }
    void UpdateMove(float dt) override;

private:
    float m_speedDistance = 0.0f;  // added to the vertical speed every frame
};

}  // namespace quorvane::pretend
