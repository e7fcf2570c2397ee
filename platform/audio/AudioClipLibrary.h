#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Audio clips by name: every NAME.wav and NAME.ogg of the folders loaded, decoded
// for the device open at the time (length only when there is none). The first
// clip of a name wins; a later one of the same name is logged and dropped.
class AudioClipLibrary {
public:
    // The clips the folder added, in file name order; files that cannot be decoded are logged and skipped.
    std::vector<AudioClipPtr> LoadFolder(const std::filesystem::path& folder);
    // None for a name never loaded, logged the first time it is asked for.
    AudioClipPtr Find(std::string_view name);
    size_t Count() const { return clips_.size(); }

private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace platform
