/*
 * Sizes the rect to its texture, one unit per pixel; without a texture the rect keeps its size.
 */
#include "platform/ui/RawImage.h"

namespace platform {

POSY_REGISTER_TYPE(RawImage)

void RawImage::SetNativeSize() {
    if (texture)
        Transform().SetSize({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

}  // namespace platform
