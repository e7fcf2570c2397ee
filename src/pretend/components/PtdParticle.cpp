/*
 * Carries a particle through delay, fade in, movement and fade out, then starts it over or reports
 * it done. UpdateParticle drives this with one timer and three flags, while derived classes supply
 * the movement and may extend the other stages. InitParticle must run first because it sets the
 * controller and the ranges that the later steps use; OnInitTimerShow then begins a life.
 */
#include "src/pretend/components/PtdParticle.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "src/util/RandomPick.h"

namespace quorvane::pretend {

int PtdParticle::Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}

void PtdParticle::InitParticle(PtdParticleController& controller, platform::RectTransform& area) {
    m_controller = &controller;
    m_area = &area;
    m_rectTransform = &Transform();
    m_image = GetComponent<platform::Image>();
    m_rand = util::GetRandom();
    m_speedX = m_speedY = m_speedR = 0.0f;
    m_isPlaying = m_isShowing = m_isHiding = false;
    const Defaults defaults = KindDefaults();
    SetShowDelay(defaults.showDelay);
    SetSpeed(defaults.speedX, defaults.speedY);
    m_alphaInc = defaults.alphaInc;
    Object()->SetActive(false);
    // Comes after the ranges are chosen, because a reset may draw speeds from them.
    ResetParticle();
}

void PtdParticle::SetShowDelay(const Range& defaultRange) {
    m_showDelay = m_controller->m_showDelay.IsSet() ? m_controller->m_showDelay : defaultRange;
}

void PtdParticle::SetSpeed(const Range& defaultX, const Range& defaultY) {
    m_speedXRange = m_controller->m_speedXRange.IsSet() ? m_controller->m_speedXRange : defaultX;
    m_speedYRange = m_controller->m_speedYRange.IsSet() ? m_controller->m_speedYRange : defaultY;
}

// A particle started again in the middle of a life begins that life anew, from its delay.
void PtdParticle::OnInitTimerShow() {
    m_isPlaying = m_isShowing = m_isHiding = false;
    ResetParticle();
    SetAlpha(0.0f);
    // Delays are in hundredths of a second, so a draw of 60 waits 0.6 seconds.
    m_timer.emplace(static_cast<float>(Draw(m_showDelay)) / 100.0f);
}

void PtdParticle::UpdateParticle(float dt) {
    if (m_timer) UpdateTimer(dt);
    if (m_isShowing) UpdateShow(dt);
    if (m_isHiding) UpdateHide(dt);
    if (m_isPlaying) UpdateMove(dt);
}

void PtdParticle::UpdateTimer(float dt) {
    if (m_timer->UpdateTimer(dt)) return;
    // Cleared before the calls below, so that a new timer set by an OnShow override is not lost.
    m_timer.reset();
    if (m_isPlaying) {
        OnHide();
    } else {
        OnShow();
    }
}

void PtdParticle::OnShow() {
    Object()->SetActive(true);
    m_isPlaying = true;
    m_isShowing = true;
}

void PtdParticle::UpdateShow(float dt) {
    // m_alphaInc is alpha per second: at 4 the fade in from 0 takes a quarter of a second.
    const float alpha = Alpha() + m_alphaInc * dt;
    if (alpha < 1.0f) {
        SetAlpha(alpha);
        return;
    }
    SetAlpha(1.0f);
    m_isShowing = false;
}

void PtdParticle::OnHide() {
    // m_isPlaying stays set, so UpdateMove keeps running while the particle fades.
    m_isHiding = true;
}

void PtdParticle::UpdateHide(float dt) {
    const float alpha = Alpha() - m_alphaInc * dt;
    if (alpha > 0.0f) {
        SetAlpha(alpha);
        return;
    }
    SetAlpha(0.0f);
    m_isHiding = false;
    m_isPlaying = false;
    if (m_controller->IsLoop()) {
        OnInitTimerShow();
    } else {
        OnDone();
    }
}

void PtdParticle::OnDone() {
    Object()->SetActive(false);
    m_isPlaying = false;
    m_controller->OnParticleDone();
}

void PtdParticle::ChooseSwayTarget(float& targetX) {
    const float offset = Signed(static_cast<float>(Draw(300, 600)));
    targetX = Position().x + offset;
    const float speed = static_cast<float>(Draw(m_speedXRange));
    m_speedX = offset < 0.0f ? -speed : speed;
}

void PtdParticle::Sway(float& targetX, float dt) {
    float& x = Position().x;
    const float next = x + m_speedX * dt;
    // The test follows the direction of travel. With x at 395, a target of 400 and a step of 10,
    // 405 would pass, so x stops at 400 and the next target is drawn from there.
    const bool passes = m_speedX >= 0.0f ? next >= targetX : next <= targetX;
    if (!passes) {
        x = next;
        return;
    }
    x = targetX;
    ChooseSwayTarget(targetX);
}

}  // namespace quorvane::pretend
