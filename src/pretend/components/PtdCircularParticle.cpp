/*
 * Moves one sprite along a circle by advancing an angle and turning it into an anchored position.
 * InitParticle must run first, since the other methods use the transform and the start place it
 * stores.
 */
#include "src/pretend/components/PtdCircularParticle.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace quorvane::pretend {

void PtdCircularParticle::InitParticle(platform::RectTransform&, float angle, float radius, float speed) {
    m_rectTransform = &Transform();
    m_image = GetComponent<platform::Image>();
    m_originalAngle = m_angle = angle;
    m_radius = radius;
    m_speed = speed;
    // GetPosByAngle reads m_angle and m_radius, so both are set before this. With radius 50, angle
    // 0 gives (50, 0).
    m_originalPos = GetPosByAngle();
    m_rectTransform->anchoredPosition = m_originalPos;
    m_isAnimating = false;
    Object()->SetActive(false);
}

platform::Vec2 PtdCircularParticle::GetPosByAngle() const {
    return {std::cos(m_angle) * m_radius, std::sin(m_angle) * m_radius};
}

void PtdCircularParticle::ResetParticle() {
    m_angle = m_originalAngle;
    m_rectTransform->anchoredPosition = m_originalPos;
}

void PtdCircularParticle::UpdateParticle(float dt) {
    if (!m_isAnimating) return;
    // The step scales with the frame time: at speed 3, a frame of 0.5 s adds 1.5 radians. The
    // place is recomputed from the angle, so the sprite cannot drift off its circle.
    m_angle += m_speed * dt;
    m_rectTransform->anchoredPosition = GetPosByAngle();
}

void PtdCircularParticle::OnStart() {
    ResetParticle();
    m_isAnimating = true;
    Object()->SetActive(true);
    SetAlpha(1.0f);
}

void PtdCircularParticle::OnStop() {
    m_isAnimating = false;
    Object()->SetActive(false);
    SetAlpha(0.0f);
}

void PtdCircularParticle::SetAlpha(float alpha) {
    if (m_image) m_image->color.a = alpha;
}

POSY_REGISTER_TYPE(PtdCircularParticle)

}  // namespace quorvane::pretend
