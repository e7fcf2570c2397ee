/*
 * Builds the inner fade tween from the authored id, target type, steps, loop data and flip flag.
 */
#include "src/tween/TweenFade.h"

namespace quorvane::tween {

std::unique_ptr<CTweenFade> TweenFade::MakeTween(platform::SceneObject& target) const {
    return std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, target, m_fadeData, m_loopData,
                                        m_shouldFlipOnStart);
}

POSY_REGISTER_TYPE(TweenFade)

}  // namespace quorvane::tween
