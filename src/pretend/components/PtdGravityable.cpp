/*
 * Integrates the vertical motion of one object. OnFalling moves it until SetBeganLanded picks a
 * push-up, a bounce or neither, and repeated HasGrounded calls then play that out until the object
 * is at rest. m_speed is positive downward, and m_posY is the height at which a bounce ends.
 */
#include "src/pretend/components/PtdGravityable.h"

#include <algorithm>

#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PtdGravityable::InitComponent(core::ISceneStarter&, IGameController&) {
    m_groundArea = m_useOtherArea ? m_otherArea.CreateArea() : nullptr;
    if (!m_groundArea) m_groundArea = Owner()->RootTransform();
    m_speed = m_initialSpeed;
}

platform::RectTransform& PtdGravityable::Root() const {
    return *Owner()->RootTransform();
}

platform::RectTransform* PtdGravityable::GroundedArea() const {
    return Owner()->RootTransform();
}

util::CenteredRect PtdGravityable::GroundBound() const {
    return util::RectAgainstRoot(*m_groundArea);
}

void PtdGravityable::SetShouldFall(bool shouldFall) {
    m_shouldFall = shouldFall;
    if (shouldFall) return;
    m_speed = m_initialSpeed;
    m_beganLanded = false;
    // A bounce cut short must not carry its end height into the next landing.
    m_shouldBounce = false;
}

void PtdGravityable::SetBeganLanded(bool beganLanded) {
    m_beganLanded = beganLanded;
    const float y = Root().anchoredPosition.y;
    if (const auto beyond = util::IsOutOfScreen(Root(), util::ScreenAxis::Vertical)) {
        const float rise = *beyond + m_minDistanceFromBottom;
        m_shouldBounce = true;
        m_posY = y + rise;
        // Negative speed is upward. A rise of 100 starts at -600, while a rise of 50 would give
        // only -300 and is raised to the minimum push of -500.
        m_speed = std::min(-6.0f * rise, -m_minSpeedToPushUp);
    } else if (beganLanded && m_speed >= m_minSpeedToBounce) {
        m_shouldBounce = true;
        // A fall starts at 120 and gains 60 a frame, so it reaches 900 on its 13th frame and then
        // rebounds at -300.
        m_speed /= -3.0f;
        m_posY = y;
    }
}

void PtdGravityable::OnFalling(float dt) {
    m_speed += m_gravitySpeed;
    Root().anchoredPosition.y -= m_speed * dt;
}

void PtdGravityable::StepBounce(float dt) {
    m_speed += m_gravitySpeed;
    float y = Root().anchoredPosition.y - m_speed * dt;
    // Tested only on the way down, since a push-up can start below its end height.
    if (m_speed > 0.0f && y <= m_posY) {
        y = m_posY;
        m_speed = 0.0f;
        m_shouldBounce = false;
    }
    Root().anchoredPosition.y = y;
}

bool PtdGravityable::HasGrounded(float dt) {
    // Read before the step, so the frame that ends a bounce still reports no rest.
    const bool wasBouncing = m_shouldBounce;
    if (wasBouncing) StepBounce(dt);
    if (util::IsOutOfScreen(Root(), util::ScreenAxis::Horizontal)) {
        platform::Vec2& position = Root().anchoredPosition;
        position.x += (position.x <= 0.0f ? 1.0f : -1.0f) * m_backSpeed * dt;
        return false;
    }
    return !wasBouncing;
}

POSY_REGISTER_TYPE(PtdGravityable)

}  // namespace quorvane::pretend
