#pragma once

#include "src/tween/CTweenSteps.h"

namespace quorvane::tween {

// Tweens an anchored position; targets Image and RectTransform.
class CTweenMove : public CTweenSteps<TweenMoveData, MoveData> {
public:
    using CTweenSteps::CTweenSteps;
};

}  // namespace quorvane::tween
