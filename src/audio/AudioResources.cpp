/*
 * Fills a clip library from the folders a resource name resolves to, and looks clips up in it by
 * name.
 */
#include "src/audio/AudioResources.h"

#include <string>

#include "platform/services/Log.h"
#include "src/core/ResourceFolders.h"

namespace quorvane::audio {

void LoadAudioResources(std::string_view resourceFolder, platform::AudioClipLibrary& clips) {
    const std::vector<std::filesystem::path> folders = core::ResolveResourceFolders(resourceFolder);
    size_t added = 0;
    std::string looked;
    for (const std::filesystem::path& folder : folders) {
        added += clips.LoadFolder(folder).size();
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    // The count runs over all the folders together, so an empty one beside a filled one is not
    // reported; "nothing" in the message means the name resolved to no folder.
    if (added == 0)
        platform::LogError("audio: no clips for the resource folder \"" + std::string(resourceFolder) +
                           "\" (looked in " + (looked.empty() ? "nothing" : looked) + ")");
}

platform::AudioClipPtr FindAudioClip(platform::AudioClipLibrary& clips, std::string_view name) {
    return name.empty() ? nullptr : clips.Find(name);
}

}  // namespace quorvane::audio
