#include "src/download/PackInstaller.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/archive/StagingFolder.h"
#include "platform/archive/ZipArchive.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace quorvane::zipdownloader {

namespace {

namespace fs = std::filesystem;

// The unpacked copy, removed once the install is over, whatever became of it.
struct IncomingFolder {
    explicit IncomingFolder(fs::path folder) : path(std::move(folder)) { Remove(); }
    ~IncomingFolder() { Remove(); }
    IncomingFolder(const IncomingFolder&) = delete;
    IncomingFolder& operator=(const IncomingFolder&) = delete;

    void Remove() const {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    const fs::path path;
};

constexpr std::string_view kIncoming = ".incoming-";

// ".PACK.incoming-PID": whose unpacked copy it is, so a later start knows when it was left behind.
std::string IncomingName(std::string_view packFolder, int pid) {
    return "." + std::string(packFolder) + std::string(kIncoming) + std::to_string(pid);
}

// The process of an unpacked copy's folder; none when the name is not one.
std::optional<int> IncomingOwner(const std::string& name) {
    const std::size_t at = name.rfind(kIncoming);
    if (!name.starts_with('.') || at == std::string::npos) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(at + kIncoming.size());
    int pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return pid;
}

std::string Problem(const std::string& what, const std::error_code& failure) {
    return what + ": " + failure.message();
}

// The entry itself, not what a link there points to; "not found" when nothing is there.
fs::file_status StatusOf(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

bool IsFolder(const fs::path& path) {
    return fs::is_directory(StatusOf(path));
}

std::vector<fs::path> SortedChildren(const fs::path& folder, std::error_code& failure) {
    std::vector<fs::path> children;
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        children.push_back(it->path());
    }
    std::sort(children.begin(), children.end());
    return children;
}

// What stops a file or a folder from taking this place, if anything: a link, or an entry of
// the other kind. Nothing there is fine.
std::string InTheWay(const fs::path& place, bool folder) {
    const fs::file_status there = StatusOf(place);
    if (fs::is_symlink(there)) return place.string() + " is a symbolic link";
    if (!fs::exists(there) || fs::is_directory(there) == folder) return {};
    return place.string() + (folder ? " is there and is not a folder" : " is a folder");
}

platform::ZipResult Refused(std::string problem, int systemError = 0) {
    return {false, std::move(problem), platform::IsOutOfSpace(systemError)};
}

platform::ZipResult ReplaceFolder(const fs::path& replacement, const fs::path& target) {
    platform::StagingFolder staging(target);
    if (!staging.Ok()) return Refused(staging.Error(), staging.SystemError());
    std::error_code failure;
    // A folder renamed onto an empty one takes its place.
    fs::rename(replacement, staging.Path(), failure);
    if (failure) return Refused(Problem("cannot move the new copy beside " + target.string(), failure));
    if (!staging.Commit()) return Refused(staging.Error(), staging.SystemError());
    return {true, {}};
}

}  // namespace

platform::ZipResult InstallPack(const platform::ZipArchive& archive, const fs::path& extractPath,
                                std::string_view packFolder, const platform::ZipLimits& limits) {
    const IncomingFolder incoming(extractPath / IncomingName(packFolder, ::getpid()));
    if (platform::ZipResult unpacked = archive.ExtractAll(incoming.path, limits); !unpacked.ok)
        return unpacked;

    std::error_code failure;
    const std::vector<fs::path> items = SortedChildren(incoming.path, failure);
    if (failure) return Refused(Problem("cannot list " + incoming.path.string(), failure));
    // A pack lives in its own folder only: anything beside it could overwrite the child's
    // saved files in the data folder, so such an archive is refused whole.
    for (const fs::path& item : items) {
        if (item.filename() != packFolder || !IsFolder(item)) {
            return Refused("the pack holds \"" + item.filename().string() + "\" outside its folder \"" +
                           std::string(packFolder) + "/\"");
        }
    }
    if (items.empty()) return Refused("the pack has no folder \"" + std::string(packFolder) + "/\"");
    const fs::path target = extractPath / packFolder;
    if (std::string problem = InTheWay(target, true); !problem.empty()) return Refused(std::move(problem));
    return ReplaceFolder(items.front(), target);
}

void RecoverInterruptedInstalls(const fs::path& extractPath) {
    platform::StagingFolder::RecoverInterrupted(extractPath);
    std::error_code error;
    for (fs::directory_iterator it(extractPath, error), end; !error && it != end; it.increment(error)) {
        const std::optional<int> owner = IncomingOwner(it->path().filename().string());
        std::error_code typeError;
        if (!owner || platform::ProcessRunning(*owner) || !it->is_directory(typeError)) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
        platform::LogInfo("removed " + it->path().string() + ", left by an install that was cut short");
    }
}

}  // namespace quorvane::zipdownloader
