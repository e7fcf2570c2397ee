/*
 * Builds the inner number tween from the authored id, target type, single count record and loop
 * data.
 */
#include "src/tween/TweenNumber.h"

namespace quorvane::tween {

std::unique_ptr<CTweenNumber> TweenNumber::MakeTween(platform::SceneObject& target) const {
    return std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, target, m_numData, m_loopData);
}

POSY_REGISTER_TYPE(TweenNumber)

}  // namespace quorvane::tween
