#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// A fresh, empty folder beside a target folder (".TARGET.staging-PID-XXXXXX"), to be filled and
// then put in the target's place in one rename. Until Commit succeeds the target is untouched; a staging
// folder dropped without a successful Commit is removed with everything in it.
class StagingFolder {
public:
    explicit StagingFolder(const std::filesystem::path& target);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool Ok() const { return !path_.empty(); }
    // What failed, when construction or Commit did.
    const std::string& Error() const { return error_; }
    // The system's error code behind Error(), 0 when there is none.
    int SystemError() const { return systemError_; }
    const std::filesystem::path& Path() const { return path_; }

    // Replaces the target (which must be a folder or absent) with the staged folder. The
    // previous target is moved aside first and deleted afterwards; if the staged folder cannot
    // take its place, the previous one is moved back.
    bool Commit();

    // What a process killed mid-way leaves is put right at the next start: in `folder`, a target
    // that a Commit left missing between its two renames gets its previous copy back (the newest,
    // should there be several), then every staging folder and previous copy of a process no
    // longer running is removed. Each step is logged.
    static void RecoverInterrupted(const std::filesystem::path& folder);

    // Called at each step of a Commit ("staged": about to move anything, "aside": the previous
    // target moved aside, "replaced": the staged folder in its place), so a test can stop the
    // process between them. Empty to stop listening.
    static void SetCommitHookForTests(std::function<void(std::string_view step)> hook);

private:
    // A new empty folder named after the target with the marker and a unique ending.
    std::filesystem::path MakeSibling(const char* marker);
    // Keeps what failed with errno's reason.
    void Fail(const std::string& what);

    std::filesystem::path target_;
    std::filesystem::path path_;
    std::string error_;
    int systemError_ = 0;
};

}  // namespace platform
