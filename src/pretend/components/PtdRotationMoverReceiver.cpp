/*
 * Turns direction events into a world rotation. OnReceiveEvent tests left, then right, then reset,
 * and the first match wins; Rotate computes the angle from the event's number. The angle is
 * absolute, so repeating an event does not add to the turn.
 */
#include "src/pretend/components/PtdRotationMoverReceiver.h"

#include <cmath>

#include "src/pretend/components/MoverEventNumber.h"

namespace quorvane::pretend {

void PtdRotationMoverReceiver::InitComponent(core::ISceneStarter& sceneStarter,
                                             IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rotated = m_objectToRotate ? m_objectToRotate : &Transform();
}

bool PtdRotationMoverReceiver::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_rotated) return false;
    if (m_rotateLeftEv.Matches(ev, scope, false)) {
        Rotate(ev, m_rotateLeftEv, false);
    } else if (m_rotateRightEv.Matches(ev, scope, false)) {
        Rotate(ev, m_rotateRightEv, true);
    } else if (m_rotationResetEv.Matches(ev, scope, false)) {
        m_rotated->SetWorldRotation(0.0f);
    } else {
        return false;
    }
    // A matched event counts as handled even when its number is 0 and Rotate changed nothing.
    return true;
}

void PtdRotationMoverReceiver::Rotate(const BaseSenderEv& ev, const BaseReceiverEv& matched, bool isToRight) {
    const int number = MoverEventNumber(ev, matched);
    if (number == 0) return;
    const float ratio = m_rotationRatio == 0.0f ? 1.0f : m_rotationRatio;
    // The absolute value leaves the direction to isToRight alone. Number 4 with ratio 2.5 gives 10
    // degrees; an m_maxRotation of 8 then cuts it to 8, or -8 to the right.
    float angle = std::fabs(ratio * static_cast<float>(number));
    if (m_maxRotation > 0) angle = std::fmin(angle, static_cast<float>(m_maxRotation));
    m_rotated->SetWorldRotation(isToRight ? -angle : angle);
}

POSY_REGISTER_TYPE(PtdRotationMoverReceiver)

}  // namespace quorvane::pretend
