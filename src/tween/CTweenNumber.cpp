/*
 * Plays a number as a single step between two fixed ends.
 */
#include "src/tween/CTweenNumber.h"

namespace quorvane::tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, platform::SceneObject& object, NumberData data,
                           LoopData loop)
    : CTweenBase(std::move(id), type, object, loop), m_data(data) {}

// The object's name becomes the id, so number tweens made this way on one object share it.
CTweenNumber::CTweenNumber(platform::SceneObject& object, NumberData data, LoopData loop)
    : CTweenNumber(object.Name(), TargetType::Text, object, data, loop) {}

void CTweenNumber::Play() {
    // Both ends come from m_data; the current value is not read here.
    m_tween.Play(TweenLerpData(m_data.m_from, m_data.m_to,
                               TweenData(TweenType::To, m_data.m_easeType, m_data.m_timeData)),
                 m_loop);
}

}  // namespace quorvane::tween
