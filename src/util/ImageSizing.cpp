/*
 * Sizes an image from its sprite's dimensions, scaled by a ratio or capped at a longest side;
 * without a sprite of positive size the image is left as it was.
 */
#include "src/util/ImageSizing.h"

#include <algorithm>

namespace quorvane::util {

std::optional<platform::Vec2> NativeSize(const platform::Image& image) {
    const platform::SpritePtr& sprite = image.sprite;
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return std::nullopt;
    return platform::Vec2{static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void SetNativeSize(platform::Image& image, float ratio) {
    if (const auto native = NativeSize(image)) image.Transform().SetSize(*native * ratio);
}

void SetNativeSizeLimited(platform::Image& image, float maxSize) {
    const auto native = NativeSize(image);
    if (!native) return;
    // A maxSize of 0 or less means no cap.
    const bool tooLarge = maxSize > 0.0f && std::max(native->x, native->y) > maxSize;
    image.Transform().SetSize(tooLarge ? WithLargerSide(*native, maxSize) : *native);
}

platform::Vec2 WithLargerSide(platform::Vec2 size, float side) {
    const float larger = std::max(size.x, size.y);
    // A size of (400, 200) with side 100 is scaled by 0.25 to (100, 50); the check prevents a
    // division by zero.
    return larger > 0.0f ? size * (side / larger) : size;
}

}  // namespace quorvane::util
