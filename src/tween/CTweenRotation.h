#pragma once

#include "src/tween/CTweenSteps.h"

namespace quorvane::tween {

// Tweens the rotation about the view axis, in degrees; targets Image and RectTransform.
// A step starting above 180 degrees starts 360 lower, so 350 turns to 0 through -10.
class CTweenRotation : public CTweenSteps<TweenRotationData, RotationData> {
public:
    using CTweenSteps::CTweenSteps;

protected:
    TweenValues StepStart(TweenValues previousEnd) const override;
};

}  // namespace quorvane::tween
