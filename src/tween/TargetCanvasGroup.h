#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "src/tween/ITweenTarget.h"
#include "src/tween/ITweenTargetData.h"

namespace quorvane::tween {

// An object's canvas group, added when it has none. Only a fully opaque group takes touches.
class TargetCanvasGroup : public ITweenTarget<TweenFadeData> {
public:
    explicit TargetCanvasGroup(platform::SceneObject& object);

    bool HasElement() const { return m_group.Get() != nullptr; }

    TweenFadeData GetTargetData(TweenFadeData data) override;
    void SetTargetData(const TweenFadeData& data) override;

private:
    platform::Ref<platform::CanvasGroup> m_group;
};

}  // namespace quorvane::tween
