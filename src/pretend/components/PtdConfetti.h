#pragma once

#include "src/pretend/components/PtdParticle.h"

namespace quorvane::pretend {

// A piece of confetti: starts above the area, falls turning and swaying, and fades once below it.
class PtdConfetti : public PtdParticle {
public:
    void ResetParticle() override;
    // Shown at full alpha at once.
    void OnShow() override;

protected:
    Defaults KindDefaults() const override { return {{1, 1}, {20, 50}, {70, 400}, 1.0f}; }
    void UpdateMove(float dt) override;

private:
    float m_targetX = 0.0f;
};

}  // namespace quorvane::pretend
