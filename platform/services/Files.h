#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// File and folder operations. None throws: a failure is logged as an error and
// answered through the return value. All of them are synchronous.

using Bytes = std::vector<std::uint8_t>;

// Only regular files are read; anything else (a folder, a FIFO, a device) is refused without
// waiting on it.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& file);
// The file's bytes as UTF-8 text, unchanged.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);
// As ReadFileBytes, for a reader that reports failures itself: nothing is logged, and a file
// larger than `maxBytes` is not read at all. `problem` says what went wrong, to follow the file's
// name: "is not a regular file", "is larger than the limit of N bytes", "cannot be read: REASON".
std::optional<Bytes> ReadFileBytesUpTo(const std::filesystem::path& file, std::uint64_t maxBytes,
                                       std::string& problem);

// Replaces the file whole or not at all: the bytes go to a temporary file next to
// it, which is flushed to disk and renamed over the target, and the folder is
// flushed. On any failure the old file is left as it was and the temporary removed.
// Only a regular file is replaced: a target that is anything else (a folder, a link,
// a device, a FIFO) is refused before anything is written.
bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view text);

// The two halves of an atomic replacement, for writers that stream (CopyFile) and
// for tests that stop between them. Until Commit the target is untouched; a writer
// destroyed without a successful Commit removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // True while the temporary file is open for writing: false once a step failed
    // (every later step then fails too) and after Commit.
    bool Ok() const { return fd_ >= 0; }
    bool Write(std::span<const std::uint8_t> bytes);
    // Flushes the temporary file, renames it over the target and flushes the folder.
    bool Commit();
    const std::filesystem::path& TempPath() const { return temp_; }
    // The system's error code of the step that failed; 0 while none did.
    int SystemError() const { return systemError_; }

private:
    // Logs the failed step with errno's reason, then drops the temporary.
    void Fail(std::string_view what);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    int systemError_ = 0;
};

// Whether anything (file or folder) is at the path.
bool Exists(const std::filesystem::path& path);
// True when no file is there afterwards (a missing file is not an error); refuses folders.
bool DeleteFile(const std::filesystem::path& file);
// Creates the folder and its parents if missing; true when the folder is there afterwards.
bool CreateFolder(const std::filesystem::path& folder);
// Deletes the folder with everything in it; true when it is gone afterwards.
bool DeleteFolder(const std::filesystem::path& folder);
// Creates or replaces `to` with the bytes of `from`, read in 2048-byte blocks,
// through the same temporary file and rename as WriteFileAtomic.
bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// The regular files directly inside the folder, sorted by name; folders and the
// temporaries of interrupted atomic writes are left out. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
// Whether a failed write's error code means the disk (or the quota, or the file-size limit)
// is full, as opposed to anything about the file.
bool IsOutOfSpace(int systemError);
// Whether a process of this id runs (one that may not be signalled counts as running), so
// what it left half done is still its own.
bool ProcessRunning(int pid);
// Removes the temporaries that atomic writes of processes no longer running left in the
// folder (not below it) when they were killed mid-write.
void RemoveInterruptedWrites(const std::filesystem::path& folder);

}  // namespace platform
