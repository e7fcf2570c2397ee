/*
 * Turns the name of a resource folder into the list of folders to search, trying three sources in
 * turn: an absolute path, a setting, then the folder beside the running program.
 */
#include "src/core/ResourceFolders.h"

#include <string>
#include <system_error>

#include "platform/services/Settings.h"

namespace quorvane::core {

namespace {

std::vector<std::filesystem::path> SplitFolderList(std::string_view list) {
    std::vector<std::filesystem::path> folders;
    while (!list.empty()) {
        const size_t colon = list.find(':');
        // Empty pieces are dropped, so "a::b:" gives a and b, and a list of colons alone gives no
        // folder.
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
    // On failure the empty path makes the final result relative, such as content/sounds under the
    // working directory.
    return ec ? std::filesystem::path{} : program.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> ResolveResourceFolders(std::string_view resourceFolder) {
    const std::filesystem::path folder(resourceFolder);
    if (folder.is_absolute()) return {folder};
    const std::string& named = platform::GetSetting(std::string(resourceFolder) + "_dir");
    if (!named.empty()) return SplitFolderList(named);
    return {ProgramFolder() / "content" / folder};
}

}  // namespace quorvane::core
