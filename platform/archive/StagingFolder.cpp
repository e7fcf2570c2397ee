/*
 * Replaces a folder as a whole by filling a hidden sibling and renaming it into place. The
 * constructor makes the sibling, the caller fills it, and Commit swaps it in, moving a previous
 * target to a second sibling that is deleted last. The sibling names carry the only record that
 * outlives the process: target, role and process id. RecoverInterrupted reads them back to undo or
 * clear up what a killed process left.
 */
#include "platform/archive/StagingFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Both markers are string literals, so data() ends in a null character and can be passed to
// MakeSibling as a C string. Changing them would stop recovery from recognising folders left under
// the old names.
constexpr std::string_view kStaging = "staging";
constexpr std::string_view kOld = "old";

std::function<void(std::string_view)>& CommitHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

void Step(std::string_view step) {
    // Calling an empty std::function throws, so the hook is tested first.
    if (CommitHook()) CommitHook()(step);
}

// "a/b/" names the folder b just as "a/b" does.
fs::path WithoutTrailingSlash(const fs::path& folder) {
    // Normalizing keeps the final slash, which leaves "a/b/" with an empty filename and "a/b" as
    // its parent. Unhandled, the sibling would be created inside the target and have no target
    // name in it.
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// A sibling's name taken apart: ".TARGET.MARKER-PID-XXXXXX".
struct Sibling {
    std::string target;
    // A view of kStaging or kOld, not of the parsed name, so it stays valid after that name is
    // gone.
    std::string_view marker;
    int pid = 0;
};

// Traced on ".game.staging-412-aB3xYz": the infix is found at 5, so the target is "game"; the rest
// is "412-aB3xYz" with its dash at 3, giving pid 412 and six characters after it.
std::optional<Sibling> ParseSibling(const std::string& name) {
    for (const std::string_view marker : {kStaging, kOld}) {
        const std::string infix = "." + std::string(marker) + "-";
        // The last match is taken because the target's own name may contain the infix:
        // ".a.old-b.old-7-QwErTy" belongs to "a.old-b".
        const std::size_t at = name.rfind(infix);
        // A position below 2 leaves no room for a target name after the leading dot.
        if (!name.starts_with('.') || at == std::string::npos || at < 2) continue;
        const std::string_view rest = std::string_view(name).substr(at + infix.size());
        const std::size_t dash = rest.find('-');
        // Six is the length of the ending mkdtemp fills in for XXXXXX.
        if (dash == std::string_view::npos || dash == 0 || rest.size() - dash - 1 != 6) continue;
        int pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
        // The digits must reach right up to the dash, so "12x" is refused, as is a number too
        // large for an int.
        if (error != std::errc{} || end != rest.data() + dash) continue;
        return Sibling{name.substr(1, at - 1), marker, pid};
    }
    return std::nullopt;
}

}  // namespace

void StagingFolder::SetCommitHookForTests(std::function<void(std::string_view step)> hook) {
    CommitHook() = std::move(hook);
}

void StagingFolder::RecoverInterrupted(const fs::path& folder) {
    struct Found {
        fs::path path;
        Sibling sibling;
        fs::file_time_type modified;
    };
    std::vector<Found> found;
    // Candidates are collected before anything is renamed or removed, so the folder does not
    // change while it is being iterated. A folder that cannot be listed yields no candidates.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // is_directory follows links, so links are excluded separately.
        if (!it->is_directory(typeError) || it->is_symlink(typeError)) continue;
        std::optional<Sibling> sibling = ParseSibling(it->path().filename().string());
        // A copy of the program still running may be in the middle of its own swap.
        if (!sibling || ProcessRunning(sibling->pid)) continue;
        found.push_back({it->path(), std::move(*sibling), it->last_write_time(typeError)});
    }
    // Newest first, so the copy a missing target gets back is the last one moved aside.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.modified > b.modified; });
    // With two old copies of a missing target, the newer is renamed into place; the older then
    // finds the target present and is removed. symlink_status makes even a dangling link count as
    // present.
    for (const Found& f : found) {
        const fs::path target = folder / f.sibling.target;
        std::error_code ignored;
        if (f.sibling.marker == kOld && !fs::exists(fs::symlink_status(target, ignored)) &&
            std::rename(f.path.c_str(), target.c_str()) == 0) {
            LogInfo("put back " + target.string() + " from " + f.path.filename().string() +
                    ", left by an install that was cut short");
            continue;
        }
        fs::remove_all(f.path, ignored);
        LogInfo("removed " + f.path.string() + ", left by an install that was cut short");
    }
}

StagingFolder::StagingFolder(const fs::path& target) : target_(WithoutTrailingSlash(target)) {
    std::error_code failure;
    // mkdtemp does not create parents, so they are made first. If this fails, path_ stays empty,
    // which is what Ok reports.
    if (target_.has_parent_path()) fs::create_directories(target_.parent_path(), failure);
    if (failure) {
        error_ = "cannot create " + target_.parent_path().string() + ": " + failure.message();
        systemError_ = failure.value();
        return;
    }
    path_ = MakeSibling(kStaging.data());
}

StagingFolder::~StagingFolder() {
    std::error_code ignored;
    // Commit clears path_ on success, so the folder now in the target's place is not deleted here.
    if (Ok()) fs::remove_all(path_, ignored);
}

void StagingFolder::Fail(const std::string& what) {
    // errno is copied before the message is put together, as library calls made on the way may
    // change it.
    systemError_ = errno;
    error_ = what + ": " + std::strerror(systemError_);
}

// The folder is made in the target's own parent because rename cannot cross file systems. mkdtemp
// writes the unique ending into the pattern, hence the mutable string. Returns an empty path on
// failure, with the error set.
fs::path StagingFolder::MakeSibling(const char* marker) {
    const std::string name =
        "." + target_.filename().string() + "." + marker + "-" + std::to_string(::getpid()) + "-XXXXXX";
    std::string pattern = (target_.parent_path() / name).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot create a folder beside " + target_.string());
        return {};
    }
    return pattern;
}

bool StagingFolder::Commit() {
    if (!Ok()) return false;
    std::error_code failure;
    Step("staged");
    // The status is that of the name itself, so a link at the target is not followed and is
    // refused below as no folder.
    const fs::file_status existing = fs::symlink_status(target_, failure);
    if (!fs::exists(existing)) {
        if (std::rename(path_.c_str(), target_.c_str()) != 0) {
            Fail("cannot move the unpacked files into " + target_.string());
            return false;
        }
        path_.clear();
        return true;
    }
    if (!fs::is_directory(existing)) {
        error_ = target_.string() + " is there and is not a folder";
        return false;
    }
    // Renaming a folder over an empty one replaces it, so the fresh sibling is a unique name.
    const fs::path aside = MakeSibling(kOld.data());
    if (aside.empty()) return false;
    if (std::rename(target_.c_str(), aside.c_str()) != 0) {
        // Fail runs before rmdir, which could overwrite errno.
        Fail("cannot move " + target_.string() + " aside");
        ::rmdir(aside.c_str());
        return false;
    }
    // The target does not exist between the two renames. A process killed here leaves the old copy
    // for RecoverInterrupted to put back.
    Step("aside");
    if (std::rename(path_.c_str(), target_.c_str()) != 0) {
        Fail("cannot move the unpacked files into " + target_.string());
        std::rename(aside.c_str(), target_.c_str());
        return false;
    }
    path_.clear();
    Step("replaced");
    // The swap is already done, so a failed removal does not change the result. What remains is
    // removed by a later recovery once this process has ended.
    fs::remove_all(aside, failure);
    return true;
}

}  // namespace platform
