#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "src/tween/ITweenTarget.h"
#include "src/tween/ITweenTargetData.h"
#include "src/tween/TargetGraphicColor.h"

namespace quorvane::tween {

// An object's text: a number shown as a whole number, its colour and its alpha.
class TargetText : public ITweenTarget<TweenNumberData>, public TargetGraphicColor<platform::Text> {
public:
    explicit TargetText(platform::SceneObject& object) : TargetGraphicColor<platform::Text>(object) {}

    using TargetGraphicColor<platform::Text>::GetTargetData;
    using TargetGraphicColor<platform::Text>::SetTargetData;
    // The shown number is not read back: a count always starts from its own first value.
    TweenNumberData GetTargetData(TweenNumberData data) override { return data; }
    void SetTargetData(const TweenNumberData& data) override;
};

}  // namespace quorvane::tween
