#pragma once

#include "platform/ui/Image.h"
#include "src/tween/TargetGraphicColor.h"
#include "src/tween/TargetRectTransform.h"

namespace quorvane::tween {

// An object's image: its rect as TargetRectTransform has it, and its colour and alpha.
class TargetImage : public TargetRectTransform, public TargetGraphicColor<platform::Image> {
public:
    explicit TargetImage(platform::SceneObject& object)
        : TargetRectTransform(object), TargetGraphicColor<platform::Image>(object) {}

    using TargetGraphicColor<platform::Image>::HasElement;
    using TargetRectTransform::GetTargetData;
    using TargetRectTransform::SetTargetData;
    using TargetGraphicColor<platform::Image>::GetTargetData;
    using TargetGraphicColor<platform::Image>::SetTargetData;
};

}  // namespace quorvane::tween
