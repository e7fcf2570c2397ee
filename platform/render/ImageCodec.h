#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/PixelTexture.h"

namespace platform {

// PNG or JPEG bytes to RGBA pixels sized by the decoder. None when the bytes are not
// a picture it can read; `error` then says why. Safe on any thread.
std::shared_ptr<PixelTexture> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The file's bytes decoded; none (with the reason) when it is missing or not a picture.
std::shared_ptr<PixelTexture> LoadImageFile(const std::filesystem::path& file, std::string* error = nullptr);

// The pixels as a PNG file's bytes. Safe on any thread.
std::optional<std::vector<std::uint8_t>> EncodePng(const PixelTexture& pixels);

}  // namespace platform
