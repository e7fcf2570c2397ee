/*
 * Moves a rect transform along one axis, by drag deltas while held and by leftover velocity
 * afterwards. The frame update learns that velocity from the position changes the drags make, so
 * it has to run during the drag as well.
 */
#include "src/ui/CScrollable.h"

#include <algorithm>
#include <cmath>

#include "src/ui/ScreenDelta.h"
#include "src/ui/VectorAxis.h"

namespace quorvane::ui {

namespace {
// Below this speed, in units per second, a glide is over.
constexpr float kStopSpeed = 1.0f;
}  // namespace

CScrollable::CScrollable(platform::RectTransform& target, SwipeAxis axis, platform::Vec2 limit)
    : m_target(&target),
      m_axisInt(static_cast<int>(axis)),
      m_limit(limit),
      m_prevPos(target.anchoredPosition) {}

float CScrollable::Clamp(float position) const {
    return std::max(m_limit.x, std::min(position, m_limit.y));
}

void CScrollable::OnScroll(platform::Vec2 delta) {
    std::optional<platform::Vec2> moved = ScreenDeltaToRoot(*m_target, delta);
    if (!moved) return;
    platform::Vec2 position = m_target->anchoredPosition;
    OnAxis(position, m_axisInt) = Clamp(OnAxis(position, m_axisInt) + OnAxis(*moved, m_axisInt));
    m_target->anchoredPosition = position;
}

void CScrollable::UpdateScroll(float dt) {
    // Written as a negation so that a NaN is turned away too; zero would divide by zero below.
    if (!(dt > 0.0f)) return;
    platform::Vec2 position = m_target->anchoredPosition;
    if (m_scrolling) {
        // A dt of 0.02 gives a weight of 0.04: a move of 10 units, 500 per second, lifts a resting
        // velocity to 20.
        const float weight = std::clamp(2.0f * dt, 0.0f, 1.0f);
        m_velocity += ((position - m_prevPos) / dt - m_velocity) * weight;
    } else {
        float& velocity = OnAxis(m_velocity, m_axisInt);
        // The power makes the slowdown follow time, not frame count: half a second leaves 0.01 of
        // the velocity.
        velocity *= std::pow(m_decelerationRate, dt);
        if (std::fabs(velocity) < kStopSpeed) velocity = 0.0f;
        OnAxis(position, m_axisInt) = Clamp(OnAxis(position, m_axisInt) + velocity * dt);
        m_target->anchoredPosition = position;
    }
    m_prevPos = m_target->anchoredPosition;
}

}  // namespace quorvane::ui
