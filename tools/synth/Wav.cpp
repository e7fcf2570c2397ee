/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it in one
 * call. The header holds sizes, so the data length is computed before any byte is appended.
 */
#include "tools/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace synth {

namespace {

// WAV is little-endian whatever the machine.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the 44-byte header less 8 bytes of tag and size, plus the
    // data.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping first keeps out-of-range samples from wrapping in int16_t: 2.0 gives 32767,
        // -1.0 gives -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFF, 2);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open makes the write fail too, so one test covers both.
    return static_cast<bool>(file);
}

}  // namespace synth
