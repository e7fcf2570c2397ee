#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/services/Files.h"

namespace platform::audio_test {

struct WavFormat {
    int rate = 8000;
    int channels = 1;
    int bitsPerSample = 16;
};

// A PCM WAV file of `frames` frames of zero bytes, folders made as needed.
inline bool WriteWav(const std::filesystem::path& file, int frames, WavFormat format = {}) {
    const std::uint32_t blockAlign = format.channels * format.bitsPerSample / 8;
    const std::uint32_t dataBytes = frames * blockAlign;
    std::string out;
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    out += "RIFF";
    put(36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(format.channels, 2);
    put(format.rate, 4);
    put(format.rate * blockAlign, 4);
    put(blockAlign, 2);
    put(format.bitsPerSample, 2);
    out += "data";
    put(dataBytes, 4);
    out.append(dataBytes, '\0');
    return CreateFolder(file.parent_path()) && WriteFileAtomic(file, out);
}

// Makes a device the current one for the scope, then puts the previous one back.
class ScopedAudio {
public:
    explicit ScopedAudio(AudioDevice* device) : previous_(Audio()) { SetAudio(device); }
    ~ScopedAudio() { SetAudio(previous_); }
    ScopedAudio(const ScopedAudio&) = delete;
    ScopedAudio& operator=(const ScopedAudio&) = delete;

private:
    AudioDevice* previous_;
};

}  // namespace platform::audio_test
