/*
 * Moves a confetti piece down again and again with random speed, spin and sideways drift.
 * InitConfetti keeps pointers to the area and the random source, which must outlive the piece, and
 * draws the first start through Reset. UpdateConfetti then moves the piece, takes a new drift from
 * SetXTargetAndSpeed when the target is reached, and calls Reset once the piece is below the area.
 */
#include "src/supermarket/KgmConfetti.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace tumblewick::supermarket {

namespace {
// Pieces start this far and more above the area, and leave it this far below.
constexpr int kMargin = 30;
}  // namespace

int KgmConfetti::Nearest(float v) {
    return static_cast<int>(std::nearbyint(v));
}

void KgmConfetti::InitConfetti(platform::RectTransform& area, platform::Random& random) {
    m_rectTransform = &Transform();
    m_area = &area;
    m_rand = &random;
    Object()->SetActive(false);
    Reset();
}

void KgmConfetti::Reset() {
    if (!m_area || !m_rand) return;
    const platform::Vec2 size = m_area->Size();
    const int x = m_rand->Next(0, Nearest(size.x / 2.0f));
    const int sign = m_rand->Next(0, 2) == 0 ? 1 : -1;
    // In an area of 800 by 600, x lies between -399 and 399 and y between 330 and 899, so the
    // pieces come in one after another and not as a single row.
    m_rectTransform->anchoredPosition = {
        static_cast<float>(sign * x),
        static_cast<float>(Nearest(size.y / 2.0f) + m_rand->Next(kMargin, Nearest(size.y)))};
    m_speed = static_cast<float>(m_rand->Next(70, 400));
    m_speedR = static_cast<float>(m_rand->Next(100, 200) * (m_rand->Next(0, 2) == 0 ? 1 : -1));
    m_rectTransform->localRotation = 0.0f;
    // Comes after the new position is set, because the target is counted from the current x.
    SetXTargetAndSpeed();
}

void KgmConfetti::SetXTargetAndSpeed() {
    if (!m_rand) return;
    // One sign serves both distance and speed, so the drift leads towards its target: from x 100,
    // a distance of -450 gives the target -350 and a negative speed.
    const int sign = m_rand->Next(0, 2) == 0 ? 1 : -1;
    const float distance = static_cast<float>(sign * m_rand->Next(300, 600));
    m_speedX = static_cast<float>(sign * m_rand->Next(20, 50));
    m_targetX = m_rectTransform->anchoredPosition.x + distance;
}

void KgmConfetti::UpdateConfetti(float dt) {
    if (!m_area) return;
    platform::Vec2& pos = m_rectTransform->anchoredPosition;
    pos.y -= m_speed * dt;
    m_rectTransform->localRotation += m_speedR * dt;
    const float step = m_speedX * dt;
    const float next = pos.x + step;
    // The direction of the step decides the comparison, and a step past the target is cut back to
    // it.
    if ((step >= 0.0f && next >= m_targetX) || (step < 0.0f && next <= m_targetX)) {
        pos.x = m_targetX;
        SetXTargetAndSpeed();
    } else {
        pos.x = next;
    }
    // Tested last, so that a fresh start is not moved by this frame's step.
    if (pos.y < -m_area->Size().y / 2.0f - kMargin) Reset();
}

POSY_REGISTER_TYPE(KgmConfetti)

}  // namespace tumblewick::supermarket
