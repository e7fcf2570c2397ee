/*
 * Converts a frame read back from the renderer into tightly packed RGBA and makes it opaque.
 */
#include "platform/render/ScreenFrame.h"

#include <SDL.h>

namespace platform {

std::shared_ptr<PixelTexture> ToOpaqueRgba(const ScreenFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return nullptr;
    const int pitch = frame.width * 4;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(pitch) * static_cast<size_t>(frame.height));
    if (SDL_ConvertPixels(frame.width, frame.height, frame.format, frame.bytes.data(), frame.pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch) != 0)
        return nullptr;
    // RGBA32 means the bytes R, G, B, A in memory on any platform, so alpha is at 3, 7, 11 and so
    // on.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return std::make_shared<PixelTexture>(frame.width, frame.height, std::move(rgba));
}

}  // namespace platform
