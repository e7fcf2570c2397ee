/*
 * Reads, replaces, copies, lists and deletes files on top of POSIX calls and std::filesystem,
 * turning failures into return values. Reading goes through ReadableFile, which vets the path
 * before any byte is read. Writing goes through AtomicFileWriter: the constructor opens a
 * temporary beside the target, Write fills it, and Commit syncs it and renames it into place. The
 * temporary's name carries the writer's process id, which lets ListFiles hide such files and
 * RemoveInterruptedWrites tell abandoned ones from those still being written.
 */
#include "platform/services/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/services/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::size_t kCopyBlockSize = 2048;
constexpr std::string_view kTempMarker = ".tmp-";

void LogFailure(std::string_view what, const fs::path& path, std::error_code error) {
    LogError(std::string(what) + " " + path.string() + ": " + error.message());
}

void LogErrno(std::string_view what, const fs::path& path) {
    LogFailure(what, path, std::error_code(errno, std::generic_category()));
}

// "NAME.tmp-PID-N": unique among live processes, and recognisable when a crash left one behind.
fs::path NextTempPath(const fs::path& target) {
    // The counter keeps two writers for one target in the same process apart: process 812 gets
    // save.dat.tmp-812-0, then save.dat.tmp-812-1.
    static std::atomic<unsigned> counter{0};
    fs::path temp = target;
    temp += std::string(kTempMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp;
}

// The process that writes the temporary of that name; none when the name is not one.
std::optional<pid_t> WriterOfTemp(const std::string& name) {
    // The last marker counts, so a target whose own name contains the marker still parses. For
    // "save.dat.tmp-812-3" the rest is "812-3", split at the dash into process 812 and number 3;
    // both parts must be digits only.
    const std::size_t marker = name.rfind(kTempMarker);
    if (marker == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(marker + kTempMarker.size());
    const std::size_t dash = rest.find('-');
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
        return std::nullopt;
    const std::string_view pid = rest.substr(0, dash);
    pid_t writer = 0;
    // A number too long for a process id is no temporary of ours.
    if (std::from_chars(pid.data(), pid.data() + pid.size(), writer).ec != std::errc{}) return std::nullopt;
    return writer;
}

bool IsAtomicWriteTemp(const std::string& name) {
    return WriterOfTemp(name).has_value();
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take fewer bytes than asked; the loop goes on with what is left.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads up to buffer.size() bytes; 0 at the end of the file, -1 on failure.
ssize_t ReadSome(int fd, std::span<std::uint8_t> buffer) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got >= 0 || errno != EINTR) return got;
    }
}

// An open regular file for reading, closed on scope exit. Opened without blocking, so a FIFO
// or a device at the path is looked at and refused instead of waited on.
class ReadableFile {
public:
    // Only the success path returns early; each problem ends in Close, so a negative fd() always
    // comes with a Problem() text. The text is built before Close, which could change errno.
    explicit ReadableFile(const fs::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
            problem_ = "cannot be read: " + std::error_code(errno, std::generic_category()).message();
        } else if (!S_ISREG(info.st_mode)) {
            problem_ = "is not a regular file";
        } else {
            size_ = static_cast<std::uint64_t>(info.st_size);
            return;
        }
        Close();
    }
    ~ReadableFile() { Close(); }
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    int fd() const { return fd_; }
    std::uint64_t SizeHint() const { return size_; }
    // Why the file could not be opened for reading.
    const std::string& Problem() const { return problem_; }

private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        // Marks the descriptor as closed, so the destructor does not close it a second time after
        // a failed open.
        fd_ = -1;
    }

    int fd_;
    std::uint64_t size_ = 0;
    std::string problem_;
};

std::string TooLarge(std::uint64_t maxBytes) {
    return "is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

// What stops a file from being replaced at the path: anything there but a regular file.
std::string NotReplaceable(const fs::path& target) {
    struct stat info {};
    // lstat looks at a link itself, not at what it points to. When it fails, as for a missing
    // file, nothing is held to be in the way and the empty text means yes.
    if (::lstat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    return S_ISDIR(info.st_mode)   ? "it is a folder"
           : S_ISLNK(info.st_mode) ? "it is a symbolic link"
                                   : "it is not a regular file";
}

// Makes a finished rename durable. Some filesystems cannot sync a folder (EINVAL);
// the new file is in place either way, so this only reports.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        LogErrno("Cannot open folder to flush", folder);
        return;
    }
    if (::fsync(fd) != 0 && errno != EINVAL) LogErrno("Cannot flush folder", folder);
    ::close(fd);
}

fs::path FolderOf(const fs::path& file) {
    // A bare "save.dat" has an empty parent path, which open would reject, so it stands for the
    // current folder.
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

std::optional<Bytes> ReadFileBytesUpTo(const fs::path& file, std::uint64_t maxBytes, std::string& problem) {
    const ReadableFile source(file);
    if (source.fd() < 0) {
        problem = source.Problem();
        return std::nullopt;
    }
    if (source.SizeHint() > maxBytes) {
        problem = TooLarge(maxBytes);
        return std::nullopt;
    }
    // One byte more than the size, so the read that finds the end needs no growth;
    // the size is only a hint, as the file may grow while it is read.
    Bytes bytes(static_cast<std::size_t>(source.SizeHint()) + 1);
    std::size_t filled = 0;
    for (;;) {
        // A full buffer must grow before the next read: an empty span would read 0 bytes and look
        // like the end of the file. A 10-byte file gets 11 bytes, so its second read has one free
        // byte and returns 0.
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ReadSome(source.fd(), std::span(bytes).subspan(filled));
        if (got < 0) {
            problem = "cannot be read: " + std::error_code(errno, std::generic_category()).message();
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        // Checked again after each read, because the file may have grown past the limit since its
        // size was taken.
        if (filled > maxBytes) {
            problem = TooLarge(maxBytes);
            return std::nullopt;
        }
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<Bytes> ReadFileBytes(const fs::path& file) {
    std::string problem;
    // The largest possible limit means the size checks never refuse a file here.
    std::optional<Bytes> bytes = ReadFileBytesUpTo(file, std::numeric_limits<std::uint64_t>::max(), problem);
    if (!bytes) LogError(file.string() + " " + problem);
    return bytes;
}

std::optional<std::string> ReadFileText(const fs::path& file) {
    std::optional<Bytes> bytes = ReadFileBytes(file);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

AtomicFileWriter::AtomicFileWriter(fs::path target) : target_(std::move(target)) {
    // A refusal here leaves fd_ at -1, so Ok() is false and later steps fail, while SystemError()
    // stays 0 because no system call failed.
    if (const std::string problem = NotReplaceable(target_); !problem.empty()) {
        LogError("Cannot replace " + target_.string() + ": " + problem);
        return;
    }
    // A temporary left by a dead process may hold the name; try the next one.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = NextTempPath(target_);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL reports a taken name as EEXIST; another error would only repeat with the next
        // name.
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        // Saved before logging, since later calls may overwrite errno.
        systemError_ = errno;
        LogErrno("Cannot create a temporary file for", target_);
        // No temporary was created, so its name is forgotten; otherwise Discard would unlink a
        // file that belongs to someone else.
        temp_.clear();
    }
}

void AtomicFileWriter::Fail(std::string_view what) {
    // Must be called straight after the failed step: errno is read here and in LogErrno before
    // Discard closes and unlinks, which may change it.
    systemError_ = errno;
    LogErrno(what, target_);
    Discard();
}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

// Can run any number of times, as the descriptor and the name are cleared once dealt with. After a
// successful Commit both are already cleared and it does nothing.
void AtomicFileWriter::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

// Failures name the file being saved: its temporary's name means nothing to whoever reads the log.
bool AtomicFileWriter::Write(std::span<const std::uint8_t> bytes) {
    if (!Ok()) return false;
    if (WriteAll(fd_, bytes)) return true;
    Fail("Cannot write");
    return false;
}

bool AtomicFileWriter::Commit() {
    if (!Ok()) return false;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd_) != 0) {
        Fail("Cannot flush");
        return false;
    }
    const int fd = fd_;
    // Cleared before close, whose result may be a failure: Discard would otherwise close the same
    // number again, which might by then belong to another open file.
    fd_ = -1;
    if (::close(fd) != 0) {
        Fail("Cannot close");
        return false;
    }
    // Looked at again right before the rename, which would replace whatever is there by then.
    if (const std::string problem = NotReplaceable(target_); !problem.empty()) {
        LogError("Cannot replace " + target_.string() + ": " + problem);
        Discard();
        return false;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        Fail("Cannot replace");
        return false;
    }
    // The temporary's name no longer exists after the rename, so the destructor must have nothing
    // left to unlink. A folder that cannot be synced does not turn the result into false.
    temp_.clear();
    SyncFolder(FolderOf(target_));
    return true;
}

bool WriteFileAtomic(const fs::path& file, std::span<const std::uint8_t> bytes) {
    AtomicFileWriter writer(file);
    // If either step fails, the writer's destructor makes sure the temporary is gone.
    return writer.Write(bytes) && writer.Commit();
}

bool WriteFileAtomic(const fs::path& file, std::string_view text) {
    return WriteFileAtomic(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // Follows links, so a link to nothing counts as not there. A missing path sets no error; one
    // that cannot be examined is logged and answered with false.
    const bool there = fs::exists(path, error);
    if (error) LogFailure("Cannot look at", path, error);
    return there;
}

bool DeleteFile(const fs::path& file) {
    std::error_code error;
    // Looks at a link itself, so a link to a folder is deleted as a link and the folder stays.
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() == fs::file_type::directory) {
        LogFailure("Not deleting a folder as a file:", file, std::make_error_code(std::errc::is_a_directory));
        return false;
    }
    // remove also answers false when the file vanished in the meantime; without an error that
    // still counts as deleted.
    if (!fs::remove(file, error) && error) {
        LogFailure("Cannot delete", file, error);
        return false;
    }
    return true;
}

bool CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The error code decides, not the return value, which is false for a folder that already
    // existed.
    if (error) {
        LogFailure("Cannot create folder", folder, error);
        return false;
    }
    return true;
}

bool DeleteFolder(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (status.type() == fs::file_type::not_found) return true;
    // A link to a folder is refused too, since its own type is a link.
    if (status.type() != fs::file_type::directory) {
        LogFailure("Not deleting a file as a folder:", folder,
                   std::make_error_code(std::errc::not_a_directory));
        return false;
    }
    fs::remove_all(folder, error);
    if (error) {
        LogFailure("Cannot delete folder", folder, error);
        return false;
    }
    return true;
}

bool CopyFile(const fs::path& from, const fs::path& to) {
    const ReadableFile source(from);
    if (source.fd() < 0) {
        LogError(from.string() + " " + source.Problem());
        return false;
    }
    // The source stays open under its own descriptor and the target is untouched until Commit, so
    // copying a file onto itself works. A writer that could not start fails at the first Write, or
    // at Commit for an empty source.
    AtomicFileWriter writer(to);
    std::uint8_t block[kCopyBlockSize];
    for (;;) {
        const ssize_t got = ReadSome(source.fd(), block);
        if (got < 0) {
            LogErrno("Cannot read", from);
            return false;
        }
        if (got == 0) break;
        if (!writer.Write(std::span(block, static_cast<std::size_t>(got)))) return false;
    }
    return writer.Commit();
}

bool ProcessRunning(int pid) {
    // Signal 0 is not delivered and only checks that the process exists; any error but ESRCH, such
    // as a missing permission, means it does. Ids of 0 and below are ruled out first because kill
    // takes them as process groups.
    return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}

bool IsOutOfSpace(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

void RemoveInterruptedWrites(const fs::path& folder) {
    std::error_code error;
    // A folder that cannot be opened or read further ends the loop without a log entry.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const std::optional<pid_t> writer = WriterOfTemp(it->path().filename().string());
        // The name alone is not enough: a folder or link to nothing that happens to match is left
        // alone.
        if (!writer || !it->is_regular_file(typeError)) continue;
        // A writer still running (another copy of the program) may yet rename its temporary.
        if (ProcessRunning(*writer)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            LogInfo("removed " + it->path().string() + ", left by a save that was cut short");
        }
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        // A missing folder is an ordinary empty answer, so only other errors are logged.
        if (error != std::errc::no_such_file_or_directory) LogFailure("Cannot list", folder, error);
        return files;
    }
    while (entries != fs::directory_iterator()) {
        std::error_code typeError;
        // Uses its own error code, so one entry that cannot be examined is skipped without ending
        // the listing.
        if (entries->is_regular_file(typeError) && !IsAtomicWriteTemp(entries->path().filename().string())) {
            files.push_back(entries->path());
        }
        entries.increment(error);
        if (error) {
            // The files found so far are still sorted and returned.
            LogFailure("Cannot list", folder, error);
            break;
        }
    }
    // Directory iteration has no defined order; sorting makes the result the same on each run.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

}  // namespace platform
