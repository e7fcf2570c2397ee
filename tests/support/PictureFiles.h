#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/Files.h"

namespace platform::test {

// A PNG of one opaque colour, `width` by `height` pixels, with its folders; false when it cannot be written.
inline bool WritePicture(const std::filesystem::path& file, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0xff);
    const auto png = EncodePng(PixelTexture(width, height, std::move(rgba)));
    return png && CreateFolder(file.parent_path()) && WriteFileAtomic(file, *png);
}

}  // namespace platform::test
