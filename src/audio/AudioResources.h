#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"

namespace quorvane::audio {

// The folders that hold the clips of an authored resource folder ("sounds"), in
// loading order, so the first clip of a name wins. The program names them in
// the setting "<folder>_dir" ("sounds_dir"), several separated by ':'; without
// that setting they are content/<folder> beside the program, where the build
// puts the clips it makes. An absolute path stands for itself.
std::vector<std::filesystem::path> ResolveAudioFolders(std::string_view resourceFolder);

// Every clip of the resource folder into the library; a folder that gives no clip at all is logged.
void LoadAudioResources(std::string_view resourceFolder, platform::AudioClipLibrary& clips);

// The clip of that name; none for the empty name (a request for nothing, not logged)
// and for a name never loaded (logged once per name).
platform::AudioClipPtr FindAudioClip(platform::AudioClipLibrary& clips, std::string_view name);

}  // namespace quorvane::audio
