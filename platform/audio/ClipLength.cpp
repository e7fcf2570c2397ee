/*
 * Works out how long a clip lasts from its file alone and builds clips without samples from that.
 * The extension picks the reader: WAV divides the loaded byte count by the byte rate, Ogg Vorbis
 * takes the rate from the first page and the end position from the last usable one. A failure
 * returns none and leaves the reason in error.
 */
#include "platform/audio/ClipLength.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/services/Files.h"

namespace platform {

namespace {

std::optional<float> WavLength(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec layout{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &layout, &samples, &bytes)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Only the byte count and the layout are needed, so the samples can go at once.
    SDL_FreeWAV(samples);
    // 44100 Hz in stereo at 16 bits makes 176400 bytes a second, so 352800 bytes last 2 seconds.
    const double bytesPerSecond =
        double(layout.freq) * layout.channels * (SDL_AUDIO_BITSIZE(layout.format) / 8);
    if (bytesPerSecond <= 0) {
        error = "the file declares no sample rate";
        return std::nullopt;
    }
    return static_cast<float>(bytes / bytesPerSecond);
}

std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    // Runs from the last byte, the most significant: 44 AC 00 00 gives 0xAC44, which is 44100.
    for (size_t i = bytes.size(); i-- > 0;) value = (value << 8) | bytes[i];
    return value;
}

// Ogg page layout: "OggS", version, flags, granule position (8), serial (4),
// sequence (4), checksum (4), segment count, segment table, then the data.
constexpr size_t kPageHeader = 27;
constexpr std::string_view kCapture = "OggS";

bool IsPageAt(std::span<const std::uint8_t> bytes, size_t at) {
    return at + kPageHeader <= bytes.size() &&
           std::string_view(reinterpret_cast<const char*>(bytes.data() + at), kCapture.size()) == kCapture;
}

// The granule position of a Vorbis stream counts samples per channel, so the
// last page's position over the rate of the identification header is the length.
std::optional<float> OggVorbisLength(const std::filesystem::path& file, std::string& error) {
    const std::optional<Bytes> read = ReadFileBytes(file);
    if (!read) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    const std::span<const std::uint8_t> bytes(*read);
    if (!IsPageAt(bytes, 0)) {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    // Byte 26 is the segment count and the table has one byte per segment, so with one segment the
    // data starts at 28.
    const size_t data = kPageHeader + bytes[26];
    constexpr std::string_view kVorbis = "\x01vorbis";
    // The 16 bytes reach to the end of the rate: 7 of signature, 4 of version, 1 of channel count,
    // 4 of rate.
    if (data + 16 > bytes.size() ||
        std::string_view(reinterpret_cast<const char*>(bytes.data() + data), kVorbis.size()) != kVorbis) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const std::uint64_t rate = LittleEndian(bytes.subspan(data + 12, 4));
    if (rate == 0) {
        error = "the Ogg Vorbis stream declares no sample rate";
        return std::nullopt;
    }
    const std::uint64_t serial = LittleEndian(bytes.subspan(14, 4));
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    // Searches backwards, so the first match is the last page. The start cannot wrap, since the
    // page check at 0 proved at least 27 bytes; the first offset tried is size - 27.
    for (size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        // Pages of other streams in the same file have another serial and count by their own
        // clock.
        if (!IsPageAt(bytes, at) || LittleEndian(bytes.subspan(at + 14, 4)) != serial) continue;
        const std::uint64_t granule = LittleEndian(bytes.subspan(at + 6, 8));
        // All ones marks a page on which no packet ends, so the search goes on to an earlier one.
        // A position of 882000 at 44100 Hz gives 20 seconds.
        if (granule != kNoGranule) return static_cast<float>(double(granule) / double(rate));
    }
    error = "the Ogg Vorbis stream has no end position";
    return std::nullopt;
}

}  // namespace

bool IsClipFile(const std::filesystem::path& file) {
    const std::filesystem::path ext = file.extension();
    return ext == ".wav" || ext == ".ogg";
}

std::optional<float> ReadClipLength(const std::filesystem::path& file, std::string& error) {
    if (file.extension() == ".wav") return WavLength(file, error);
    if (file.extension() == ".ogg") return OggVorbisLength(file, error);
    error = "not a WAV or OGG file";
    return std::nullopt;
}

AudioClipPtr LoadSilentClip(const std::filesystem::path& file, std::string name, std::string& error) {
    const std::optional<float> length = ReadClipLength(file, error);
    return length ? std::make_shared<AudioClip>(std::move(name), *length) : nullptr;
}

}  // namespace platform
