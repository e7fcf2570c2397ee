#include "src/audio/AudioResources.h"

#include <string>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace quorvane::audio {

namespace {

std::vector<std::filesystem::path> SplitFolderList(std::string_view list) {
    std::vector<std::filesystem::path> folders;
    while (!list.empty()) {
        const size_t colon = list.find(':');
        if (const std::string_view folder = list.substr(0, colon); !folder.empty())
            folders.emplace_back(folder);
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return folders;
}

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : program.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> ResolveAudioFolders(std::string_view resourceFolder) {
    const std::filesystem::path folder(resourceFolder);
    if (folder.is_absolute()) return {folder};
    const std::string& named = platform::GetSetting(std::string(resourceFolder) + "_dir");
    if (!named.empty()) return SplitFolderList(named);
    return {ProgramFolder() / "content" / folder};
}

void LoadAudioResources(std::string_view resourceFolder, platform::AudioClipLibrary& clips) {
    const std::vector<std::filesystem::path> folders = ResolveAudioFolders(resourceFolder);
    size_t added = 0;
    std::string looked;
    for (const std::filesystem::path& folder : folders) {
        added += clips.LoadFolder(folder).size();
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    if (added == 0)
        platform::LogError("audio: no clips for the resource folder \"" + std::string(resourceFolder) +
                           "\" (looked in " + (looked.empty() ? "nothing" : looked) + ")");
}

platform::AudioClipPtr FindAudioClip(platform::AudioClipLibrary& clips, std::string_view name) {
    return name.empty() ? nullptr : clips.Find(name);
}

}  // namespace quorvane::audio
