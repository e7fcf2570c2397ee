#pragma once

#include <string_view>

#include "platform/audio/AudioClipLibrary.h"

namespace quorvane::audio {

// Every clip of the resource folder into the library, from the folders core::ResolveResourceFolders
// names for it; a folder that gives no clip at all is logged.
void LoadAudioResources(std::string_view resourceFolder, platform::AudioClipLibrary& clips);

// The clip of that name; none for the empty name (a request for nothing, not logged)
// and for a name never loaded (logged once per name).
platform::AudioClipPtr FindAudioClip(platform::AudioClipLibrary& clips, std::string_view name);

}  // namespace quorvane::audio
