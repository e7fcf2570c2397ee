/*
 * Builds the inner rotation tween from the authored id, target type, steps and loop data.
 */
#include "src/tween/TweenRotation.h"

namespace quorvane::tween {

std::unique_ptr<CTweenRotation> TweenRotation::MakeTween(platform::SceneObject& target) const {
    return std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, target, m_rotationData, m_loopData);
}

POSY_REGISTER_TYPE(TweenRotation)

}  // namespace quorvane::tween
