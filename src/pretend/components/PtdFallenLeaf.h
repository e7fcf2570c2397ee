#pragma once

#include <optional>

#include "src/core/Timer.h"
#include "src/pretend/components/PtdParticle.h"

namespace quorvane::pretend {

// A falling leaf: drops from the top of the area turning and swaying, rests on the ground below
// it for 1 to 2 seconds, then fades.
class PtdFallenLeaf : public PtdParticle {
public:
    void ResetParticle() override;
    // Shown at full alpha at once.
    void OnShow() override;

    bool IsOnGround() const { return m_onGround; }

protected:
    Defaults KindDefaults() const override { return {{1, 1}, {20, 50}, {100, 150}, 1.0f}; }
    void UpdateMove(float dt) override;

private:
    float m_targetX = 0.0f;
    std::optional<core::Timer> m_onGroundTimer;
    bool m_onGround = false;
};

}  // namespace quorvane::pretend
