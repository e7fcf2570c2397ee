/*
 * Runs one bubble through a repeating cycle: Reset picks a start, speeds and targets and hides it,
 * SetActive puts it under a layer and shows it, and UpdateBubble moves it until it has risen far
 * enough and calls Reset again. Progress is counted in m_travelled, because a new parent changes
 * what the anchored position is measured from. InitBubble must come first, as the other steps use
 * the pointers it stores.
 */
#include "src/minigame/diving/Bubble.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

namespace {
// A whole number from 0 to half the extent (rounded, halves to even) less one, either way round.
float RandomHalfOffset(platform::Random& rand, float extent) {
    const int half = static_cast<int>(std::lrint(extent / 2.0f));
    const int value = rand.Next(0, half);
    return static_cast<float>(rand.Next(0, 2) == 0 ? value : -value);
}
}  // namespace

void Bubble::InitBubble(platform::RectTransform& area) {
    m_rectTransform = &Transform();
    m_rand = quorvane::util::GetRandom();
    m_area = &area;
    Object()->SetActive(false);
    Reset();
}

void Bubble::Reset() {
    const float x = RandomHalfOffset(m_rand, m_area->Size().x);
    const float y = RandomHalfOffset(m_rand, m_area->Size().y);
    m_rectTransform->SetWorldPosition(m_area->LocalToWorld().Apply(platform::Vec2{x, y}));
    m_travelled = {};
    m_speed = static_cast<float>(m_rand.Next(150, 250));
    // m_travelled has to be cleared before this call, because the sideways target is counted from
    // it.
    SetXTargetAndSpeed();
    m_targetY = static_cast<float>(m_rand.Next(500, 900));
    // 10 to 29 steps of 0.05 on top of 1 give a scale of 1.5 to 2.45.
    const float scale = 1.0f + static_cast<float>(m_rand.Next(10, 30)) * 0.05f;
    m_rectTransform->localScale = {scale, scale, 1.0f};
    Object()->SetActive(false);
}

void Bubble::SetXTargetAndSpeed() {
    float offset = static_cast<float>(m_rand.Next(10, 20));
    // The speed is at least 5 and takes the same sign as the offset, so UpdateBubble can tell from
    // it on which side the target lies.
    m_speedX = static_cast<float>(m_rand.Next(5, 20));
    if (m_rand.Next(0, 2) == 0) {
        offset = -offset;
        m_speedX = -m_speedX;
    }
    m_targetX = m_travelled.x + offset;
}

void Bubble::UpdateBubble(float dt) {
    if (!IsActive()) return;
    const float rise = m_speed * dt;
    m_rectTransform->anchoredPosition.y += rise;
    m_travelled.y += rise;
    const float step = m_speedX * dt;
    const bool passes = m_speedX > 0.0f ? m_travelled.x + step > m_targetX : m_travelled.x + step < m_targetX;
    if (passes) {
        // Only the rest of the way is covered, so the sway ends exactly on its target: at 14, with
        // a target of 15 and a step of 2, the bubble moves by 1.
        m_rectTransform->anchoredPosition.x += m_targetX - m_travelled.x;
        m_travelled.x = m_targetX;
        SetXTargetAndSpeed();
    } else {
        m_rectTransform->anchoredPosition.x += step;
        m_travelled.x += step;
    }
    if (m_travelled.y >= m_targetY) Reset();
}

bool Bubble::IsActive() const {
    return Object()->ActiveSelf();
}

void Bubble::SetActive(platform::SceneObject& parent) {
    Object()->SetParent(&parent, true);
    Object()->SetActive(true);
}

POSY_REGISTER_TYPE(Bubble)

}  // namespace tumblewick::posyvale
