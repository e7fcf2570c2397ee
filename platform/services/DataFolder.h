#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Where saved files live: $XDG_DATA_HOME/posyvale, else $HOME/.local/share/posyvale.
// Read from the environment each call.
std::filesystem::path DefaultDataFolder();

// Chooses the persistent data folder (the --data-dir option) and creates it if
// missing: false, logged, when it cannot be created. An empty path drops the
// choice, so the default is taken again. Main thread only, before play starts.
bool UsePersistentDataPath(const std::filesystem::path& folder = {});

// The chosen folder; without a choice, the default, created if missing on first use.
std::filesystem::path PersistentDataPath();

// `relative` below the persistent data folder. The game builds these from pieces
// ("screenshot/" + name), so doubled and leading slashes are folded away.
std::filesystem::path DataPath(std::string_view relative);
std::filesystem::path JoinRelative(const std::filesystem::path& base, std::string_view relative);

}  // namespace platform
