#include "src/download/PackInstaller.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/archive/StagingFolder.h"
#include "platform/archive/ZipArchive.h"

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

// Files replace files of the same name; folders are merged into folders. A trial only looks
// for what stands in the way.
std::string MergeInto(const fs::path& from, const fs::path& to, bool trial) {
    const bool folder = IsFolder(from);
    if (std::string problem = InTheWay(to, folder); !problem.empty()) return problem;
    std::error_code failure;
    if (!folder) {
        if (!trial) fs::rename(from, to, failure);
        return failure ? Problem("cannot replace " + to.string(), failure) : std::string{};
    }
    if (!trial && !IsFolder(to) && !fs::create_directory(to, failure)) {
        return Problem("cannot create " + to.string(), failure);
    }
    for (const fs::path& child : SortedChildren(from, failure)) {
        if (std::string problem = MergeInto(child, to / child.filename(), trial); !problem.empty())
            return problem;
    }
    return failure ? Problem("cannot list " + from.string(), failure) : std::string{};
}

std::string ReplaceFolder(const fs::path& replacement, const fs::path& target) {
    platform::StagingFolder staging(target);
    if (!staging.Ok()) return staging.Error();
    std::error_code failure;
    // A folder renamed onto an empty one takes its place.
    fs::rename(replacement, staging.Path(), failure);
    if (failure) return Problem("cannot move the new copy beside " + target.string(), failure);
    return staging.Commit() ? std::string{} : staging.Error();
}

}  // namespace

std::string InstallPack(const platform::ZipArchive& archive, const fs::path& extractPath,
                        std::string_view packFolder) {
    const IncomingFolder incoming(extractPath / ("." + std::string(packFolder) + ".incoming"));
    if (const platform::ZipResult unpacked = archive.ExtractAll(incoming.path); !unpacked.ok)
        return unpacked.error;

    std::error_code failure;
    std::vector<fs::path> loose = SortedChildren(incoming.path, failure);
    if (failure) return Problem("cannot list " + incoming.path.string(), failure);
    const auto packItem = std::find_if(loose.begin(), loose.end(), [&](const fs::path& item) {
        return item.filename() == packFolder && IsFolder(item);
    });
    const std::optional<fs::path> newCopy = packItem == loose.end() ? std::nullopt : std::optional(*packItem);
    if (newCopy) loose.erase(packItem);
    const fs::path target = extractPath / packFolder;

    // All is looked over before anything moves. Then the loose files go first and the pack's
    // folder last, in one step, so until then the previous copy is whole.
    for (const bool trial : {true, false}) {
        for (const fs::path& item : loose) {
            if (std::string problem = MergeInto(item, extractPath / item.filename(), trial);
                !problem.empty()) {
                return problem;
            }
        }
        if (!newCopy) continue;
        if (std::string problem = trial ? InTheWay(target, true) : ReplaceFolder(*newCopy, target);
            !problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace quorvane::zipdownloader
