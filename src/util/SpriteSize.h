#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace quorvane::util {

// The picture's own pixel size, shrunk to fit maxSize on its larger side, keeping its proportions.
platform::Vec2 NativeSizeWithin(const platform::Sprite& sprite, float maxSize);

}  // namespace quorvane::util
