/*
 * Derives a canvas scale from the ratio of each screen side to the reference resolution; constant
 * pixel size, or a reference side that is not positive, yields scaleFactor instead.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

POSY_REGISTER_TYPE(CanvasScaler)

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return scaleFactor;
    }
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blended in log space so that doubling either side weighs the same.
            const float w = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Ratios 2 and 0.5 at weight 0.5 have logarithms 1 and -1, which blend to 0 and give a
            // scale of 1, where a plain average would give 1.25.
            return std::exp2((1.0f - w) * std::log2(sx) + w * std::log2(sy));
        }
    }
    return 1.0f;
}

}  // namespace platform
