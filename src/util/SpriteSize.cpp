/*
 * Computes sprite sizes and applies them to an image's rect. Both setters ask NativeSize first and
 * leave the rect alone when it gives none.
 */
#include "src/util/SpriteSize.h"

#include <algorithm>

namespace quorvane::util {

platform::Vec2 NativeSizeWithin(const platform::Sprite& sprite, float maxSize) {
    const platform::Vec2 natural{static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
    const float larger = std::max(natural.x, natural.y);
    // A 400x200 sprite with maxSize 100 is scaled by 0.25 to 100x50; a smaller one is never
    // enlarged.
    return larger > maxSize ? natural * (maxSize / larger) : natural;
}

platform::Vec2 WithLargerSide(platform::Vec2 size, float side) {
    const float larger = std::max(size.x, size.y);
    // A size with no side above 0 comes back unchanged, which also avoids dividing by zero.
    return larger > 0.0f ? size * (side / larger) : size;
}

std::optional<platform::Vec2> NativeSize(const platform::Image& image) {
    const platform::SpritePtr& sprite = image.sprite;
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return std::nullopt;
    return platform::Vec2{static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void SetNativeSize(platform::Image& image, float ratio) {
    if (const auto native = NativeSize(image)) image.Transform().SetSize(*native * ratio);
}

void SetNativeSizeLimited(platform::Image& image, float maxSize) {
    if (!NativeSize(image)) return;
    // The check above guarantees a sprite to dereference. A limit of 0 or below must not reach
    // NativeSizeWithin, which would scale by it.
    image.Transform().SetSize(maxSize > 0.0f ? NativeSizeWithin(*image.sprite, maxSize) : *NativeSize(image));
}

}  // namespace quorvane::util
