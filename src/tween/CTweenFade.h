#pragma once

#include "src/tween/CTweenSteps.h"

namespace quorvane::tween {

// Tweens an alpha; targets Image, CanvasGroup and Text. With flip-on-start the element is first
// put on the opposite of where the last step ends: 0 when it ends at 1 or more, else 1.
class CTweenFade : public CTweenSteps<TweenFadeData, FadeData> {
public:
    CTweenFade(std::string id, TargetType type, platform::SceneObject& object, std::vector<FadeData> data,
               LoopData loop = {}, bool shouldFlipOnStart = false);
    // Named after the object.
    CTweenFade(TargetType type, platform::SceneObject& object, std::vector<FadeData> data, LoopData loop = {},
               bool shouldFlipOnStart = false);

    void Play() override;

private:
    bool m_shouldFlipOnStart;
};

}  // namespace quorvane::tween
