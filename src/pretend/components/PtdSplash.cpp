/*
 * Gives each drop a random throw on reset, then moves it frame by frame under its own gravity.
 */
#include "src/pretend/components/PtdSplash.h"

namespace quorvane::pretend {

void PtdSplash::ResetParticle() {
    Position() = {0.0f, 0.0f};
    m_speedX = Signed(static_cast<float>(Draw(m_speedXRange)));
    m_speedR = Signed(static_cast<float>(Draw(200, 400)));
    m_speedY = static_cast<float>(Draw(m_speedYRange));
    m_gravity = static_cast<float>(Draw(500, 1000));
    SetScale(static_cast<float>(Draw(90, 100)) / 100.0f);
    SetRotation(static_cast<float>(Draw(0, 360)));
    SetAlpha(0.0f);
}

void PtdSplash::OnShow() {
    PtdParticle::OnShow();
    // Drawn in hundredths of a second: 150 gives 1.5 seconds.
    m_timer.emplace(static_cast<float>(Draw(100, 200)) / 100.0f);
}

void PtdSplash::UpdateMove(float dt) {
    Turn(dt);
    Position().y += m_speedY * dt;
    Position().x += m_speedX * dt;
    // Lowers the speed for the next frame; with m_speedY 300 and m_gravity 600 the drop turns
    // downward after about 0.5 seconds.
    m_speedY -= m_gravity * dt;
}

POSY_REGISTER_TYPE(PtdSplash)

}  // namespace quorvane::pretend
