/*
 * Gives a dust particle a drawn position, speed, scale and rotation, then moves it with a vertical
 * speed that grows by a fixed step each frame.
 */
#include "src/pretend/components/PtdDust.h"

namespace quorvane::pretend {

void PtdDust::ResetParticle() {
    const int halfW = Round(Width() / 2.0f);
    const int halfH = Round(Height() / 2.0f);
    Position().x = static_cast<float>(Draw(-halfW, halfW));
    Position().y = static_cast<float>(Draw(-halfH, halfH));
    m_speedX = Signed(static_cast<float>(Draw(m_speedXRange)));
    m_speedY = -static_cast<float>(Draw(m_speedYRange));
    m_speedDistance = static_cast<float>(Draw(2, 8));
    // Drawn in whole hundredths, so the scale lies between 0.2 and 1.
    SetScale(static_cast<float>(Draw(20, 100)) / 100.0f);
    SetRotation(static_cast<float>(Draw(0, 360)));
    m_speedR = static_cast<float>(Draw(2000, 5000)) / 100.0f;
    SetAlpha(0.0f);
}

void PtdDust::OnShow() {
    PtdParticle::OnShow();
    m_timer.emplace(static_cast<float>(Draw(100, 400)) / 100.0f);
}

// The drift is added once a frame, whatever the frame's length.
void PtdDust::UpdateMove(float dt) {
    // Uses the speed from before this frame's step: from -50 with a step of 5, m_speedY reaches
    // zero after ten frames and the vertical motion then reverses.
    Position() += platform::Vec2{m_speedX, m_speedY} * dt;
    Turn(dt);
    m_speedY += m_speedDistance;
}

POSY_REGISTER_TYPE(PtdDust)

}  // namespace quorvane::pretend
