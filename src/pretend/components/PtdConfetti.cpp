/*
 * Drops a confetti piece from above the area, moves it down each frame with a turn and a sway, and
 * starts hiding it once it is below.
 */
#include "src/pretend/components/PtdConfetti.h"

namespace quorvane::pretend {

void PtdConfetti::ResetParticle() {
    const float w = Width();
    const float h = Height();
    Position().x = Signed(static_cast<float>(Draw(0, Round(w / 2.0f))));
    Position().y = static_cast<float>(Round(h / 2.0f) + Draw(30, Round(h)));
    m_speedY = static_cast<float>(Draw(m_speedYRange));
    m_speedR = Signed(static_cast<float>(Draw(100, 200)));
    SetRotation(0.0f);
    ChooseSwayTarget(m_targetX);
}

void PtdConfetti::OnShow() {
    PtdParticle::OnShow();
    SetAlpha(1.0f);
}

void PtdConfetti::UpdateMove(float dt) {
    Position().y -= m_speedY * dt;
    Turn(dt);
    Sway(m_targetX, dt);
    // For a height of 100 this begins below -80; m_isHiding keeps it from starting again during
    // the fade.
    if (!m_isHiding && Position().y < -Height() / 2.0f - 30.0f) OnHide();
}

POSY_REGISTER_TYPE(PtdConfetti)

}  // namespace quorvane::pretend
