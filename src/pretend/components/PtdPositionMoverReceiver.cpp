/*
 * Turns direction events into a signed speed for each axis and applies it to an anchored position
 * every frame. OnReceiveEvent writes movementHor and movementVer and UpdateComponent reads them,
 * so a speed lasts until another event on its axis replaces it or the done event clears both. Step
 * turns a speed into a distance, capped and held inside the limits.
 */
#include "src/pretend/components/PtdPositionMoverReceiver.h"

#include <algorithm>
#include <cmath>

#include "src/pretend/components/MoverEventNumber.h"

namespace quorvane::pretend {

void PtdPositionMoverReceiver::InitComponent(core::ISceneStarter& sceneStarter,
                                             IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_moved = m_objectToMove ? m_objectToMove : &Transform();
    movementHor = 0.0f;
    movementVer = 0.0f;
}

float PtdPositionMoverReceiver::GetMovementValue(const BaseSenderEv& ev, const BaseReceiverEv& matched,
                                                 bool isVerticalMove) const {
    if (m_usingConstantSpeed) return isVerticalMove ? m_constantSpeed.y : m_constantSpeed.x;
    const float ratio = m_moveRatio == 0.0f ? 1.0f : m_moveRatio;
    // The sign is dropped because the caller sets it by direction: a ratio of -2 and the number 30
    // give 60, which a left event stores as -60.
    return std::fabs(ratio * static_cast<float>(MoverEventNumber(ev, matched)));
}

bool PtdPositionMoverReceiver::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Left is tested before right and down before up, so the first of a pair wins when both match.
    // The two axes are tested separately, and one event may set both.
    if (m_moveLeftEv.Matches(ev, scope, false)) {
        movementHor = -GetMovementValue(ev, m_moveLeftEv, false);
    } else if (m_moveRightEv.Matches(ev, scope, false)) {
        movementHor = GetMovementValue(ev, m_moveRightEv, false);
    }
    if (m_moveDownEv.Matches(ev, scope, false)) {
        movementVer = -GetMovementValue(ev, m_moveDownEv, true);
    } else if (m_moveUpEv.Matches(ev, scope, false)) {
        movementVer = GetMovementValue(ev, m_moveUpEv, true);
    }
    // Tested last, so an event that matches both a direction and the done event leaves the object
    // at rest.
    if (!m_moveDone.Matches(ev, scope, false)) return false;
    movementHor = 0.0f;
    movementVer = 0.0f;
    return true;
}

float PtdPositionMoverReceiver::Step(float speed, float position, platform::Vec2 limit, float dt) const {
    float step = speed * dt;
    // The cap applies to the frame's distance, not to the speed: speed 600 at dt 0.05 gives 30,
    // which an m_maxSpeed of 20 cuts to 20.
    if (m_maxSpeed > 0.0f) step = std::clamp(step, -m_maxSpeed, m_maxSpeed);
    if (limit.x == 0.0f || limit.y == 0.0f) return step;
    // The step ends exactly on the limit: from 95 with a step of 10 and an upper limit of 100 it
    // becomes 5. An object already beyond, at 110, gets -10 and is brought back even at speed 0.
    if (position + step >= limit.y) return limit.y - position;
    if (position + step <= limit.x) return limit.x - position;
    return step;
}

void PtdPositionMoverReceiver::UpdateComponent(float dt) {
    if (!m_moved) return;
    platform::Vec2& position = m_moved->anchoredPosition;
    const platform::Vec2 step{Step(movementHor, position.x, m_xMoveLimit, dt),
                              Step(movementVer, position.y, m_yMoveLimit, dt)};
    position += step;
    if (m_isOtherObjectToMove && m_otherObjectToMove) {
        // The second object gets the step after capping and limits, so it stops when the first one
        // does; it has no limits of its own.
        m_otherObjectToMove->anchoredPosition += step * m_otherObjectSpeedRatio;
    }
}

POSY_REGISTER_TYPE(PtdPositionMoverReceiver)

}  // namespace quorvane::pretend
