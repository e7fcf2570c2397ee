#pragma once

#include <string>

#include "platform/ui/SpriteCodec.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

// A good a child can drag into a cart.
class IGroceryItem {
public:
    virtual ~IGroceryItem() = default;
    virtual const std::string& Id() const = 0;
    // The rectangle hit tests use.
    virtual quorvane::util::CenteredRect Rect() const = 0;
    virtual platform::SpritePtr Sprite() const = 0;
};

}  // namespace tumblewick::supermarket
