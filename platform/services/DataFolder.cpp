/*
 * Decides which folder holds the saved files and builds paths below it. The choice sits in
 * Chosen(): UsePersistentDataPath sets or drops it, and PersistentDataPath fills it with the
 * default on first use. Later changes to the environment therefore have no effect until the choice
 * is dropped.
 */
#include "platform/services/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/services/Files.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kGameFolder = "posyvale";

std::optional<fs::path>& Chosen() {
    static std::optional<fs::path> chosen;
    return chosen;
}

fs::path HomeFolder() {
    // An empty HOME counts as unset and falls through to the user database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

// Creates the folder if missing and clears what saves cut short left in it.
bool Prepare(const fs::path& folder) {
    if (!CreateFolder(folder)) return false;
    RemoveInterruptedWrites(folder);
    return true;
}

}  // namespace

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / kGameFolder;
    return HomeFolder() / ".local" / "share" / kGameFolder;
}

bool UsePersistentDataPath(const fs::path& folder) {
    if (folder.empty()) {
        Chosen().reset();
        return true;
    }
    // Stored before the folder is prepared, so the choice stands even when creating it fails and
    // false is returned.
    Chosen() = folder;
    return Prepare(folder);
}

fs::path PersistentDataPath() {
    if (!Chosen()) {
        Chosen() = DefaultDataFolder();
        Prepare(*Chosen());
    }
    return *Chosen();
}

fs::path DataPath(std::string_view relative) {
    return JoinRelative(PersistentDataPath(), relative);
}

// Leading slashes must go first, since joining an absolute path would discard the base:
// "//shot//a.png" becomes base/shot/a.png.
fs::path JoinRelative(const fs::path& base, std::string_view relative) {
    while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    return (base / relative).lexically_normal();
}

}  // namespace platform
