#include "src/util/SpriteSize.h"

#include <algorithm>

namespace quorvane::util {

platform::Vec2 NativeSizeWithin(const platform::Sprite& sprite, float maxSize) {
    const platform::Vec2 natural{static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
    const float larger = std::max(natural.x, natural.y);
    return larger > maxSize ? natural * (maxSize / larger) : natural;
}

}  // namespace quorvane::util
