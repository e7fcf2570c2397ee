/*
 * Runs a wander tween and an alpha tween side by side. ResetParticle sets up the wander and the
 * countdown to the last fade, but both advance only in UpdateMove, so the show delay does not use
 * them up. Glows alternate with pauses until FadeOut takes over the alpha tween and, at its end,
 * hands the particle to the base class to hide.
 */
#include "src/pretend/components/PtdFireFlies.h"

namespace quorvane::pretend {

platform::Vec2 PtdFireFlies::DrawPlace() {
    const float x = Signed(static_cast<float>(Draw(0, Truncate(Width() / 2.0f))));
    const float y = Signed(static_cast<float>(Draw(0, Truncate(Height() / 2.0f))));
    return {x, y};
}

void PtdFireFlies::ResetParticle() {
    Position() = DrawPlace();
    const platform::Vec2 target = DrawPlace();
    m_targetX = target.x;
    m_targetY = target.y;
    SetScale(static_cast<float>(Draw(20, 100)) / 100.0f);
    SetRotation(static_cast<float>(Draw(0, 360)));
    SetAlpha(0.0f);
    // The horizontal speed range serves here as a duration in hundredths of a second: a draw of
    // 1600 gives a 16 second wander, with the last fade due after 8.
    const float seconds = static_cast<float>(Draw(m_speedXRange)) / 100.0f;
    m_tweenMove.Start(Position(), target, seconds);
    m_tweenFade.Stop();
    m_fadeStateTimer.reset();
    m_fadehideTimer.emplace(seconds - 8.0f);
    m_isFadingOut = false;
}

void PtdFireFlies::OnShow() {
    PtdParticle::OnShow();
    m_isBright = true;
    m_fadeStateTimer.emplace(static_cast<float>(Draw(1, 3)));
}

// Bright turns dim (alpha 0 or 0.1), dim turns bright (0.5 to 0.7), over 1 to 2 seconds.
void PtdFireFlies::Glow() {
    const bool wasBright = m_isBright;
    m_isBright = !m_isBright;
    const float alpha =
        wasBright ? static_cast<float>(Draw(0, 2)) * 0.1f : static_cast<float>(Draw(5, 8)) * 0.1f;
    const float seconds = static_cast<float>(Draw(10, 21)) * 0.1f;
    m_tweenFade.Start(Alpha(), alpha, seconds);
}

void PtdFireFlies::FadeOut() {
    m_tweenFade.Stop();
    // Otherwise a pending glow could restart the tween and brighten the particle during its last
    // fade.
    m_fadeStateTimer.reset();
    m_tweenFade.Start(Alpha(), 0.0f, 0.5f);
    m_isFadingOut = true;
}

void PtdFireFlies::UpdateMove(float dt) {
    m_tweenMove.Step(dt, Position());
    if (m_tweenFade.IsRunning()) {
        float alpha = Alpha();
        const bool fading = m_tweenFade.Step(dt, alpha);
        SetAlpha(alpha);
        if (!fading && m_isFadingOut) {
            m_isFadingOut = false;
            if (!m_isHiding) OnHide();
        } else if (!fading) {
            // The alpha just reached is held for 2 or 3 seconds before the next glow.
            m_fadeStateTimer.emplace(static_cast<float>(Draw(2, 4)));
        }
    }
    if (m_fadeStateTimer && !m_fadeStateTimer->UpdateTimer(dt)) {
        m_fadeStateTimer.reset();
        Glow();
    }
    // Checked last, so the final fade replaces a glow begun in the same frame.
    if (m_fadehideTimer && !m_fadehideTimer->UpdateTimer(dt)) {
        m_fadehideTimer.reset();
        FadeOut();
    }
}

void PtdFireFlies::OnDone() {
    m_tweenMove.Stop();
    m_tweenFade.Stop();
    PtdParticle::OnDone();
}

POSY_REGISTER_TYPE(PtdFireFlies)

}  // namespace quorvane::pretend
