/*
 * Gives tweens the alpha and colour of an object's image, beside the rect properties it inherits.
 * Reads without an image return the holder unchanged, and writes are then skipped.
 */
#include "src/tween/TargetImage.h"

namespace quorvane::tween {

TargetImage::TargetImage(platform::SceneObject& object)
    : TargetRectTransform(object), m_image(object.GetComponent<platform::Image>()) {}

TweenFadeData TargetImage::GetTargetData(TweenFadeData data) {
    if (platform::Image* image = m_image.Get()) data.TargetData = image->color.a;
    return data;
}

void TargetImage::SetTargetData(const TweenFadeData& data) {
    // Red, green and blue stay as they are, so fading keeps the tint.
    if (platform::Image* image = m_image.Get()) image->color.a = data.TargetData[0];
}

TweenColorData TargetImage::GetTargetData(TweenColorData data) {
    if (platform::Image* image = m_image.Get()) data.TargetData = image->color;
    return data;
}

void TargetImage::SetTargetData(const TweenColorData& data) {
    // Alpha is replaced too, so a colour step must carry the alpha it wants.
    if (platform::Image* image = m_image.Get()) image->color = data.TargetData.AsColor();
}

}  // namespace quorvane::tween
