/*
 * Grows the local rect by touchPadding on both sides of each axis: 100 wide with padding 10
 * becomes 120.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/RectTransform.h"

namespace platform {

Rect Graphic::TouchRect() const {
    const Rect rect = Transform().LocalRect();
    return {rect.min - touchPadding, rect.size + touchPadding * 2.0f};
}

}  // namespace platform
