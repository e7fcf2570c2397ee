/*
 * Builds the colour tween from the component's authored id, target type, steps and loop settings.
 */
#include "src/tween/TweenColor.h"

namespace quorvane::tween {

std::unique_ptr<CTweenColor> TweenColor::MakeTween(platform::SceneObject& target) const {
    return std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, target, m_colorData, m_loopData);
}

POSY_REGISTER_TYPE(TweenColor)

}  // namespace quorvane::tween
