#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/PictureHeader.h"
#include "platform/render/PixelTexture.h"

namespace platform {

// PNG or JPEG bytes to RGBA pixels sized by the decoder. The size the header declares is held
// against the limits first, so a picture past them is refused before a pixel is allocated.
// None when the bytes are not a PNG or JPEG picture it can read, or one too large; `error` then
// says why. Safe on any thread, given limits read beforehand (the default reads the settings).
std::shared_ptr<PixelTexture> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                          const PictureLimits& limits = PictureLimits::FromSettings());
// The file's bytes decoded; none (with the reason) when it is missing, not a regular file, not a
// picture or past the limits.
std::shared_ptr<PixelTexture> LoadImageFile(const std::filesystem::path& file, std::string* error = nullptr,
                                            const PictureLimits& limits = PictureLimits::FromSettings());

// The pixels as a PNG file's bytes. Safe on any thread.
std::optional<std::vector<std::uint8_t>> EncodePng(const PixelTexture& pixels);

}  // namespace platform
