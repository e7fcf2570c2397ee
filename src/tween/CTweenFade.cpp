/*
 * Adds an optional starting flip to the stepped alpha tween.
 */
#include "src/tween/CTweenFade.h"

namespace quorvane::tween {

CTweenFade::CTweenFade(std::string id, TargetType type, platform::SceneObject& object,
                       std::vector<FadeData> data, LoopData loop, bool shouldFlipOnStart)
    : CTweenSteps(std::move(id), type, object, std::move(data), loop),
      m_shouldFlipOnStart(shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType type, platform::SceneObject& object, std::vector<FadeData> data,
                       LoopData loop, bool shouldFlipOnStart)
    : CTweenFade(object.Name(), type, object, std::move(data), loop, shouldFlipOnStart) {}

void CTweenFade::Play() {
    // The flip comes before the base Play, which builds its steps from the element's current
    // values. Steps ending at 0.5 start from 1; without steps there is no end to read.
    if (m_shouldFlipOnStart && !m_data.empty())
        m_tween.SetValues(m_data.back().m_alpha >= 1.0f ? 0.0f : 1.0f);
    CTweenSteps::Play();
}

}  // namespace quorvane::tween
