#pragma once

#include <optional>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace quorvane::util {

// The picture's own pixel size, shrunk to fit maxSize on its larger side, keeping its proportions.
platform::Vec2 NativeSizeWithin(const platform::Sprite& sprite, float maxSize);
// `size` scaled, keeping its proportions, so that its larger side is `side`.
platform::Vec2 WithLargerSide(platform::Vec2 size, float side);

// The image's sprite's own pixel size; none without a sprite that was found.
std::optional<platform::Vec2> NativeSize(const platform::Image& image);
// The rect takes the sprite's own size times `ratio`; an image without a found sprite keeps its size.
void SetNativeSize(platform::Image& image, float ratio = 1.0f);
// The rect takes the sprite's own size, shrunk to fit `maxSize` (when above 0) on its larger side.
void SetNativeSizeLimited(platform::Image& image, float maxSize);

}  // namespace quorvane::util
