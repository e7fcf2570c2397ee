#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace quorvane::core {

// The folders that hold an authored resource folder ("sounds", "locale"), in loading order, so
// the first file of a name wins. The program names them in the setting "<folder>_dir"
// ("sounds_dir"), several separated by ':'; without that setting they are content/<folder>
// beside the program, where the build puts what it makes. An absolute path stands for itself.
std::vector<std::filesystem::path> ResolveResourceFolders(std::string_view resourceFolder);

}  // namespace quorvane::core
