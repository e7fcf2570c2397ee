#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "src/tween/ITweenTarget.h"
#include "src/tween/ITweenTargetData.h"

namespace quorvane::tween {

// An object's rect transform: its anchored position, its rotation about the view axis, its scale.
class TargetRectTransform : public ITweenTarget<TweenMoveData>,
                            public ITweenTarget<TweenRotationData>,
                            public ITweenTarget<TweenScaleData> {
public:
    explicit TargetRectTransform(platform::SceneObject& object) : m_object(&object) {}

    bool HasElement() const { return m_object.Get() != nullptr; }

    TweenMoveData GetTargetData(TweenMoveData data) override;
    void SetTargetData(const TweenMoveData& data) override;
    // Whole degrees in 0..360, halves to even.
    TweenRotationData GetTargetData(TweenRotationData data) override;
    void SetTargetData(const TweenRotationData& data) override;
    // The local x and y scale; writing leaves a depth scale of 0.
    TweenScaleData GetTargetData(TweenScaleData data) override;
    void SetTargetData(const TweenScaleData& data) override;

private:
    // None once the object is gone; reads then leave the holder as it was and writes do nothing.
    platform::RectTransform* Rect() const;

    platform::Ref<platform::SceneObject> m_object;
};

}  // namespace quorvane::tween
