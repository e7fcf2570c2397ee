#pragma once

#include "src/pretend/components/PtdParticle.h"

namespace quorvane::pretend {

// A twinkling star: somewhere in the area, it brightens and dims at its blink speed, and each
// time it is dark again its life ends.
class PtdTwinkle : public PtdParticle {
public:
    void ResetParticle() override;

protected:
    Defaults KindDefaults() const override { return {{0, 250}, {11, 11}, {11, 11}, 0.0f}; }
    void UpdateMove(float dt) override;

private:
    float m_posX = 0.0f;
    float m_posY = 0.0f;
    float m_speed = 0.0f;  // alpha per second, its sign the way it goes
};

}  // namespace quorvane::pretend
