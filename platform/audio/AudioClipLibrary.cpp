/*
 * Fills a map of clips by name from folders and answers lookups from it. The map, the returned
 * list and callers share the same clip objects. A clip loaded while no device is set carries only
 * its length and is not decoded again later.
 */
#include "platform/audio/AudioClipLibrary.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLength.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace platform {

std::vector<AudioClipPtr> AudioClipLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::vector<AudioClipPtr> added;
    for (const std::filesystem::path& file : ListFiles(folder)) {
        if (!IsClipFile(file)) continue;
        const std::string name = file.stem().string();
        // The stem drops the extension, so hit.wav and hit.ogg compete for one name.
        if (clips_.contains(name)) {
            LogError("audio clip \"" + name + "\" is loaded already; " + file.string() + " is left out");
            continue;
        }
        std::string error;
        AudioDevice* device = Audio();
        AudioClipPtr clip = device ? device->LoadClip(file, name, error) : LoadSilentClip(file, name, error);
        if (!clip) {
            LogError("audio clip " + file.string() + " cannot be decoded: " + error);
            continue;
        }
        clips_.emplace(name, clip);
        added.push_back(std::move(clip));
    }
    return added;
}

AudioClipPtr AudioClipLibrary::Find(std::string_view name) {
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    // The insertion succeeds only for a name not reported before, so asking every frame logs once.
    if (reportedMissing_.emplace(name).second)
        LogError("audio clip \"" + std::string(name) + "\" is not loaded");
    return nullptr;
}

}  // namespace platform
