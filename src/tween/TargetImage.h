#pragma once

#include "platform/ui/Graphic.h"
#include "src/tween/TargetRectTransform.h"

namespace quorvane::tween {

// An object's image: its rect as TargetRectTransform has it, and its colour and alpha.
class TargetImage : public TargetRectTransform,
                    public ITweenTarget<TweenFadeData>,
                    public ITweenTarget<TweenColorData> {
public:
    explicit TargetImage(platform::SceneObject& object);

    bool HasElement() const { return m_image.Get() != nullptr; }

    using TargetRectTransform::GetTargetData;
    using TargetRectTransform::SetTargetData;
    TweenFadeData GetTargetData(TweenFadeData data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData GetTargetData(TweenColorData data) override;
    void SetTargetData(const TweenColorData& data) override;

private:
    platform::Ref<platform::Image> m_image;
};

}  // namespace quorvane::tween
