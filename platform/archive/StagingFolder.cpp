#include "platform/archive/StagingFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// "a/b/" names the folder b just as "a/b" does.
fs::path WithoutTrailingSlash(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

StagingFolder::StagingFolder(const fs::path& target) : target_(WithoutTrailingSlash(target)) {
    std::error_code failure;
    if (target_.has_parent_path()) fs::create_directories(target_.parent_path(), failure);
    if (failure) {
        error_ = "cannot create " + target_.parent_path().string() + ": " + failure.message();
        systemError_ = failure.value();
        return;
    }
    path_ = MakeSibling("staging");
}

StagingFolder::~StagingFolder() {
    std::error_code ignored;
    if (Ok()) fs::remove_all(path_, ignored);
}

void StagingFolder::Fail(const std::string& what) {
    systemError_ = errno;
    error_ = what + ": " + std::strerror(systemError_);
}

fs::path StagingFolder::MakeSibling(const char* marker) {
    const std::string name = "." + target_.filename().string() + "." + marker + "-XXXXXX";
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
    const fs::path aside = MakeSibling("old");
    if (aside.empty()) return false;
    if (std::rename(target_.c_str(), aside.c_str()) != 0) {
        Fail("cannot move " + target_.string() + " aside");
        ::rmdir(aside.c_str());
        return false;
    }
    if (std::rename(path_.c_str(), target_.c_str()) != 0) {
        Fail("cannot move the unpacked files into " + target_.string());
        std::rename(aside.c_str(), target_.c_str());
        return false;
    }
    path_.clear();
    fs::remove_all(aside, failure);
    return true;
}

}  // namespace platform
