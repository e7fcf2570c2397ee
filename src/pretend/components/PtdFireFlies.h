#pragma once

#include <optional>

#include "src/core/Timer.h"
#include "src/pretend/components/ParticleLerp.h"
#include "src/pretend/components/PtdParticle.h"

namespace quorvane::pretend {

// A firefly: wanders slowly from one point of the area to another, glowing brighter and dimmer in
// turns, and fades out 8 seconds before its wander ends.
class PtdFireFlies : public PtdParticle {
public:
    void ResetParticle() override;
    // Shown and bright; it dims after 1 or 2 seconds.
    void OnShow() override;

protected:
    Defaults KindDefaults() const override { return {{0, 500}, {1600, 2000}, {0, 0}, 1.0f}; }
    void UpdateMove(float dt) override;
    void OnDone() override;

private:
    // A point of the area drawn as the fireflies' places are.
    platform::Vec2 DrawPlace();
    void Glow();
    void FadeOut();

    ParticleLerp<platform::Vec2> m_tweenMove;
    ParticleLerp<float> m_tweenFade;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
    std::optional<core::Timer> m_fadehideTimer;
    std::optional<core::Timer> m_fadeStateTimer;
    bool m_isBright = false;
    // The fade under way is the last one, to nothing: the particle hides when it ends.
    bool m_isFadingOut = false;
};

}  // namespace quorvane::pretend
