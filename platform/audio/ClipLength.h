#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// Whether the file is a clip by its name: NAME.wav or NAME.ogg.
bool IsClipFile(const std::filesystem::path& file);

// A clip file's length in seconds, read without any audio device: WAV through
// SDL's loader, Ogg Vorbis from its stream headers. None, with the reason, when
// the file is not a clip of either kind.
std::optional<float> ReadClipLength(const std::filesystem::path& file, std::string& error);

// The clip with its length only, for playing on no device or a silent one.
AudioClipPtr LoadSilentClip(const std::filesystem::path& file, std::string name, std::string& error);

}  // namespace platform
