#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "src/tween/ITweenTarget.h"
#include "src/tween/ITweenTargetData.h"

namespace quorvane::tween {

// An object's text: a number shown as a whole number, its colour and its alpha.
class TargetText : public ITweenTarget<TweenNumberData>,
                   public ITweenTarget<TweenColorData>,
                   public ITweenTarget<TweenFadeData> {
public:
    explicit TargetText(platform::SceneObject& object) : m_text(object.GetComponent<platform::Text>()) {}

    bool HasElement() const { return m_text.Get() != nullptr; }

    // The shown number is not read back: a count always starts from its own first value.
    TweenNumberData GetTargetData(TweenNumberData data) override { return data; }
    void SetTargetData(const TweenNumberData& data) override;
    TweenColorData GetTargetData(TweenColorData data) override;
    void SetTargetData(const TweenColorData& data) override;
    TweenFadeData GetTargetData(TweenFadeData data) override;
    void SetTargetData(const TweenFadeData& data) override;

private:
    platform::Ref<platform::Text> m_text;
};

}  // namespace quorvane::tween
