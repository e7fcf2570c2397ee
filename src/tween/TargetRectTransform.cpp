/*
 * Reads and writes an object's position, rotation and scale for tweens. Each access asks Rect()
 * for the transform again, so a tween may outlive its object. Position is anchored and scale is
 * local, but rotation is the world one, so a parent's turn is part of the angle read.
 */
#include "src/tween/TargetRectTransform.h"

#include "platform/math/Numbers.h"

namespace quorvane::tween {

platform::RectTransform* TargetRectTransform::Rect() const {
    platform::SceneObject* object = m_object.Get();
    // The pointer is for immediate use; keeping it would bypass the check that the object still
    // exists.
    return object ? &object->Transform() : nullptr;
}

TweenMoveData TargetRectTransform::GetTargetData(TweenMoveData data) {
    if (platform::RectTransform* rect = Rect()) data.TargetData = rect->anchoredPosition;
    return data;
}

void TargetRectTransform::SetTargetData(const TweenMoveData& data) {
    if (platform::RectTransform* rect = Rect()) rect->anchoredPosition = data.TargetData.AsVec2();
}

// A tween therefore starts from a whole degree: 44.5 reads as 44 and 45.5 as 46.
TweenRotationData TargetRectTransform::GetTargetData(TweenRotationData data) {
    if (platform::RectTransform* rect = Rect())
        data.TargetData = platform::RoundHalfEven(rect->WorldRotation());
    return data;
}

void TargetRectTransform::SetTargetData(const TweenRotationData& data) {
    // Written without rounding, so the turn stays smooth between whole degrees.
    if (platform::RectTransform* rect = Rect()) rect->SetWorldRotation(data.TargetData[0]);
}

TweenScaleData TargetRectTransform::GetTargetData(TweenScaleData data) {
    if (platform::RectTransform* rect = Rect()) data.TargetData = rect->localScale.xy();
    return data;
}

void TargetRectTransform::SetTargetData(const TweenScaleData& data) {
    if (platform::RectTransform* rect = Rect())
        rect->localScale = platform::Vec3(data.TargetData.AsVec2(), 0.0f);
}

}  // namespace quorvane::tween
