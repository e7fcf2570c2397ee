/*
 * Builds the inner scale tween from the authored id, target type, steps and loop data.
 */
#include "src/tween/TweenScale.h"

namespace quorvane::tween {

std::unique_ptr<CTweenScale> TweenScale::MakeTween(platform::SceneObject& target) const {
    return std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, target, m_scaleData, m_loopData);
}

POSY_REGISTER_TYPE(TweenScale)

}  // namespace quorvane::tween
