#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

enum class PictureFormat { Png, Jpeg };

// What a picture file says of itself before any pixel is decoded.
struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The format and size declared by a PNG's IHDR chunk or by a JPEG's frame header, found the way
// the decoders find them. None when the bytes are neither, or end before the size.
std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes);

// Empty when every chunk of the PNG lies within its bytes, up to its IEND; else what is wrong.
// The decoder trusts a chunk's length and reads (and checksums) that much even past the end of
// the file, so a few hundred bytes claiming a gigabyte keep it busy for seconds.
std::string PngChunkProblem(std::span<const std::uint8_t> bytes);

// How large a picture may be decoded: each side and the whole. A few bytes can declare
// gigabytes of pixels, so the header is held against these before anything is allocated.
struct PictureLimits {
    std::uint32_t maxSide = 4096;
    std::uint64_t maxPixels = std::uint64_t{16} << 20;

    // The limits of the settings "picture_max_side" and "picture_max_pixels", else the defaults.
    // Main thread only, as settings are.
    static PictureLimits FromSettings();
    // Empty when the size is allowed, else why not: "the picture is W x H pixels, larger than ...".
    std::string Refusal(std::uint32_t width, std::uint32_t height) const;
};

}  // namespace platform
