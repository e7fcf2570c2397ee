/*
 * Builds the inner move tween from the authored id, target type, steps and loop data.
 */
#include "src/tween/TweenMove.h"

namespace quorvane::tween {

std::unique_ptr<CTweenMove> TweenMove::MakeTween(platform::SceneObject& target) const {
    return std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, target, m_moveData, m_loopData);
}

POSY_REGISTER_TYPE(TweenMove)

}  // namespace quorvane::tween
