#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/PixelTexture.h"

namespace platform {

// A drawn frame as the renderer keeps it: rows from the top, in the renderer's own pixel format.
// Reading it back this way is a plain copy; the conversion to RGBA is left to whoever needs it
// (the screenshot writer, on its own thread).
struct ScreenFrame {
    int width = 0;
    int height = 0;
    int pitch = 0;
    std::uint32_t format = 0;  // an SDL pixel format
    std::vector<std::uint8_t> bytes;
};

// The frame as opaque RGBA (window back buffers may carry any alpha; a picture of the screen does
// not); none when its format cannot be converted. Safe on any thread.
std::shared_ptr<PixelTexture> ToOpaqueRgba(const ScreenFrame& frame);

}  // namespace platform
