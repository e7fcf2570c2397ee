/*
 * Fades a particle in and out by bouncing its alpha between 0 and 1. ResetParticle draws a new
 * place, size and angle and starts it dark; UpdateMove then changes the alpha.
 */
#include "src/pretend/components/PtdTwinkle.h"

#include <algorithm>

namespace quorvane::pretend {

void PtdTwinkle::ResetParticle() {
    m_speed = static_cast<float>(m_speedXRange.min);
    m_posX = Signed(static_cast<float>(Draw(0, Truncate(Width() / 2.0f))));
    m_posY = Signed(static_cast<float>(Draw(0, Truncate(Height() / 2.0f))));
    Position() = {m_posX, m_posY};
    SetScale(static_cast<float>(Draw(20, 100)) / 100.0f);
    SetRotation(static_cast<float>(Draw(0, 360)));
    SetAlpha(0.0f);
}

void PtdTwinkle::UpdateMove(float dt) {
    const float alpha = Alpha() + m_speed * dt;
    SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    if (alpha < 1.0f && alpha > 0.0f) return;
    // At 0.95 with speed 2 and a step of 0.05, alpha reaches 1.05, is clamped to 1 and the speed
    // becomes -2.
    m_speed = -m_speed;
    if (alpha <= 0.0f && !m_isHiding) OnHide();
}

POSY_REGISTER_TYPE(PtdTwinkle)

}  // namespace quorvane::pretend
