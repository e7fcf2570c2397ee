/*
 * Changes an image's sprite by name and sizes its rect to the sprite's pixels.
 */
#include "platform/ui/Image.h"

namespace platform {

POSY_REGISTER_TYPE(Image)

bool Image::SetSpriteByName(std::string_view name) {
    // Loaded into a local first, so a failed load leaves the current sprite in place.
    SpritePtr found = Sprites() ? Sprites()->Load(name) : nullptr;
    if (!found) return false;
    sprite = std::move(found);
    return true;
}

void Image::SetNativeSize() {
    if (sprite && sprite->width > 0)
        Transform().SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

}  // namespace platform
