#pragma once

#include "src/tween/CTweenSteps.h"

namespace quorvane::tween {

// Tweens a colour (r, g, b, a); targets Image and Text.
class CTweenColor : public CTweenSteps<TweenColorData, ColorData> {
public:
    using CTweenSteps::CTweenSteps;
};

}  // namespace quorvane::tween
