#include "platform/render/PictureHeader.h"

#include <algorithm>
#include <array>

#include "platform/services/Settings.h"

namespace platform {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} << 8 | b[at + 1];
}

// The decoder reads IHDR, which must come first, for the size.
std::optional<PictureHeader> PngHeader(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kIhdrEnd = 8 + 8 + 8;  // signature, chunk length and type, width and height
    if (bytes.size() < kIhdrEnd || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return std::nullopt;
    if (!std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return std::nullopt;
    return PictureHeader{PictureFormat::Png, BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

// Start-of-frame markers, which carry the size: C0 to CF but for DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers without a length: TEM and the restart markers.
bool StandsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the segments as the decoder does (bytes between segments skipped up to the next 0xFF,
// fill bytes skipped) to the first frame header; the decoder refuses a second one.
std::optional<PictureHeader> JpegHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    for (;;) {
        while (at < bytes.size() && bytes[at] != 0xFF) ++at;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;
        if (at >= bytes.size()) return std::nullopt;
        const std::uint8_t marker = bytes[at++];
        // FF 00 is an escaped data byte, not a marker.
        if (marker == 0x00 || StandsAlone(marker)) continue;
        // The image data or its end, before any frame header: nothing to decode.
        if (marker == 0xDA || marker == 0xD9 || marker == 0xD8) return std::nullopt;
        if (at + 2 > bytes.size()) return std::nullopt;
        const std::uint32_t length = BigEndian16(bytes, at);
        if (IsFrameHeader(marker)) {
            // Length, precision, height, width.
            if (at + 7 > bytes.size()) return std::nullopt;
            return PictureHeader{PictureFormat::Jpeg, BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3)};
        }
        if (length < 2) return std::nullopt;
        at += length;
    }
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    if (auto png = PngHeader(bytes)) return png;
    return JpegHeader(bytes);
}

std::string PngChunkProblem(std::span<const std::uint8_t> bytes) {
    std::size_t at = kPngSignature.size();
    while (at + 12 <= bytes.size()) {
        const std::uint64_t length = BigEndian32(bytes, at);
        const bool end = std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND");
        if (length > bytes.size() - at - 12) {
            return "a chunk claims " + std::to_string(length) + " bytes past the end of the file";
        }
        if (end) return {};
        at += 12 + length;
    }
    return "the file ends before its last chunk (IEND)";
}

PictureLimits PictureLimits::FromSettings() {
    const PictureLimits defaults;
    PictureLimits limits;
    limits.maxSide = static_cast<std::uint32_t>(std::min<std::int64_t>(
        GetSettingNumber("picture_max_side", defaults.maxSide), std::int64_t{0xFFFFFFFF}));
    limits.maxPixels = static_cast<std::uint64_t>(
        GetSettingNumber("picture_max_pixels", static_cast<std::int64_t>(defaults.maxPixels)));
    return limits;
}

std::string PictureLimits::Refusal(std::uint32_t width, std::uint32_t height) const {
    if (width <= maxSide && height <= maxSide && std::uint64_t{width} * height <= maxPixels) return {};
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than the limit of " + std::to_string(maxSide) + " x " + std::to_string(maxSide) +
           " and " + std::to_string(maxPixels) + " pixels";
}

}  // namespace platform
