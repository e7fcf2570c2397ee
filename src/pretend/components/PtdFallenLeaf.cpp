/*
 * Moves a leaf down while it turns and sways, times its rest once m_onGround is set, and leaves
 * the final fade to the base class through OnHide.
 */
#include "src/pretend/components/PtdFallenLeaf.h"

namespace quorvane::pretend {

void PtdFallenLeaf::ResetParticle() {
    m_onGround = false;
    m_onGroundTimer.reset();
    Position().x = Signed(static_cast<float>(Draw(0, Round(Width() / 2.0f))));
    SetScale(static_cast<float>(Draw(50, 100)) / 100.0f);
    Position().y = static_cast<float>(Round(Height() / 2.0f));
    m_speedY = static_cast<float>(Draw(m_speedYRange));
    m_speedR = Signed(static_cast<float>(Draw(100, 200)));
    SetRotation(0.0f);
    ChooseSwayTarget(m_targetX);
}

void PtdFallenLeaf::OnShow() {
    PtdParticle::OnShow();
    SetAlpha(1.0f);
}

void PtdFallenLeaf::UpdateMove(float dt) {
    if (m_onGround) {
        // UpdateMove keeps running during the fade, so an empty timer here means OnHide was
        // already called and must not be called again.
        if (!m_onGroundTimer || m_onGroundTimer->UpdateTimer(dt)) return;
        m_onGroundTimer.reset();
        OnHide();
        return;
    }
    Position().y -= m_speedY * dt;
    Turn(dt);
    Sway(m_targetX, dt);
    if (Position().y >= -Height() / 2.0f) return;
    m_onGround = true;
    m_onGroundTimer.emplace(static_cast<float>(Draw(100, 200)) / 100.0f);
}

POSY_REGISTER_TYPE(PtdFallenLeaf)

}  // namespace quorvane::pretend
