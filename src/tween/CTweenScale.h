#pragma once

#include "src/tween/CTweenSteps.h"

namespace quorvane::tween {

// Tweens a scale; targets Image and RectTransform.
class CTweenScale : public CTweenSteps<TweenScaleData, ScaleData> {
public:
    using CTweenSteps::CTweenSteps;
};

}  // namespace quorvane::tween
