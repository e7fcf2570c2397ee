/*
 * Moves a piece from the centre to a random target. ResetParticle picks the target and starts the
 * move, UpdateMove steps it and begins hiding at its end, and OnDone stops it.
 */
#include "src/pretend/components/PtdSpread.h"

namespace quorvane::pretend {

// Half the pieces leave through the sides, half through the top and bottom.
void PtdSpread::ResetParticle() {
    Position() = {0.0f, 0.0f};
    const int h = Truncate(Height() / 2.0f);
    const int w = Truncate(Width() / 2.0f);
    if (Draw(1, 3) == 1) {
        m_targetX = Signed(static_cast<float>(Draw(h + 50, h + 100)));
        m_targetY = Signed(static_cast<float>(Draw(0, w + 100)));
    } else {
        m_targetY = Signed(static_cast<float>(Draw(w + 50, w + 100)));
        m_targetX = Signed(static_cast<float>(Draw(0, h + 100)));
    }
    SetScale(static_cast<float>(Draw(20, 100)) / 100.0f);
    SetRotation(static_cast<float>(Draw(0, 360)));
    SetAlpha(0.0f);
    // Started last, since it takes the reset position and the chosen target as its two ends.
    m_tweenMove.Start(Position(), {m_targetX, m_targetY}, static_cast<float>(Draw(m_speedXRange)) / 100.0f);
}

void PtdSpread::UpdateMove(float dt) {
    // Step returns false once the move is over; m_isHiding keeps OnHide from being called again
    // while the piece is already hiding.
    if (!m_tweenMove.Step(dt, Position()) && !m_isHiding) OnHide();
}

void PtdSpread::OnDone() {
    m_tweenMove.Stop();
    PtdParticle::OnDone();
}

POSY_REGISTER_TYPE(PtdSpread)

}  // namespace quorvane::pretend
