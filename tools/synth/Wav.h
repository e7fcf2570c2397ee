#pragma once

#include <filesystem>
#include <vector>

namespace synth {

// Writes 16-bit PCM mono. Samples are in [-1, 1]; false if the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace synth
