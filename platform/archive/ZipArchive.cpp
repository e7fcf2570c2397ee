/*
 * Reads zip archives through libzip, either entry by entry into memory or as a whole into a
 * folder. The constructor lists the entries once, and an index into that list is also libzip's
 * index. Both ways of reading go through InflateEntry, which charges a ByteBudget and hands chunks
 * to a sink. ExtractAll checks the names first, unpacks into a StagingFolder and commits last, so
 * an early return lets the staging folder's destructor clear away what was written.
 */
#include "platform/archive/ZipArchive.h"
#include "platform/services/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "platform/archive/StagingFolder.h"
#include "platform/archive/ZipEntryName.h"
#include "platform/services/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The error is logged before it is moved into the result. A caller with no system error behind the
// failure leaves the code at 0.
ZipResult Failed(std::string error, int systemError = 0) {
    LogError(error);
    return {false, std::move(error), IsOutOfSpace(systemError)};
}

// Inflating holds one chunk of this size at a time, however large the entry is.
constexpr std::size_t kChunkBytes = 64 * 1024;

// Inflated bytes against their limit, over one entry or a whole archive.
struct ByteBudget {
    std::uint64_t limit;
    // Never exceeds limit, because InflateEntry checks before adding.
    std::uint64_t used = 0;
};

// What went wrong with an entry, and the system's error code when writing it failed.
struct EntryProblem {
    std::string text;
    int systemError = 0;

    // The text decides whether there is a problem, so a failure must not be reported with an error
    // code alone.
    bool empty() const { return text.empty(); }
    static EntryProblem System(const char* what, int error) {
        return {std::string(what) + std::strerror(error), error};
    }
};

using ChunkSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// Counts the bytes as they come out of the inflater: the declared size may lie.
EntryProblem InflateEntry(zip_t* archive, std::uint64_t index, ByteBudget& budget, const ChunkSink& sink) {
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    // Nothing was opened, so this return may skip the zip_fclose that the exits from the loop
    // share.
    if (!file) return {std::string("cannot be opened: ") + zip_strerror(archive)};
    std::vector<std::uint8_t> chunk(kChunkBytes);
    EntryProblem problem;
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
        if (got < 0) {
            problem = {std::string("cannot be read: ") + zip_file_strerror(file)};
            break;
        }
        if (got == 0) break;
        const auto size = static_cast<std::uint64_t>(got);
        // Compares with what is left instead of adding, so the sum cannot overflow. With a limit
        // of 100000 and 65536 used, 34464 remain, and a chunk of 40000 is refused before the sink
        // sees it.
        if (size > budget.limit - budget.used) {
            problem = {"unpacks past the limit of " + std::to_string(budget.limit) + " bytes"};
            break;
        }
        budget.used += size;
        // A sink that returns false must leave the reason in errno. It is read at once, before
        // zip_fclose can change it.
        if (!sink(chunk.data(), size)) {
            problem = EntryProblem::System("cannot be written: ", errno);
            break;
        }
    }
    zip_fclose(file);
    return problem;
}

// write may take only part of the data: if 40000 of 65536 bytes are accepted, the loop goes on
// with the remaining 25536. A call interrupted by a signal is repeated. Returning on 0 keeps the
// loop from spinning without progress.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

EntryProblem WriteEntryFile(zip_t* archive, std::uint64_t index, const fs::path& file, ByteBudget& budget) {
    std::error_code failure;
    // An archive may hold "a/b.txt" without an entry for "a/", or list it later, so the parent
    // folder is made here.
    fs::create_directories(file.parent_path(), failure);
    if (failure) return {"cannot get its folder: " + failure.message(), failure.value()};
    // Only ever a new regular file: never through a link, never over something already there.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return EntryProblem::System("cannot be created: ", errno);
    EntryProblem problem =
        InflateEntry(archive, index, budget,
                     [fd](const std::uint8_t* data, std::size_t size) { return WriteAll(fd, data, size); });
    // close can report a write that failed late, so its result counts too, but an earlier problem
    // is kept as the cause. A partly written file stays behind for the staging folder to remove.
    if (::close(fd) != 0 && problem.empty()) problem = EntryProblem::System("cannot be written: ", errno);
    return problem;
}

EntryProblem MakeFolder(const fs::path& folder) {
    std::error_code failure;
    // A folder that is already there is no failure, as happens when one of its files came earlier
    // in the archive.
    fs::create_directories(folder, failure);
    return failure ? EntryProblem{"cannot be created: " + failure.message(), failure.value()}
                   : EntryProblem{};
}

// Unix archivers keep the file type in the high half of the external attributes.
std::string SpecialFileProblem(zip_t* archive, std::uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return std::string("has unreadable attributes: ") + zip_strerror(archive);
    }
    // On other systems the high half is not read as a Unix file mode.
    if (system != ZIP_OPSYS_UNIX && system != ZIP_OPSYS_OS_X) return {};
    // For attributes 0xA1FF0000 the shift gives 0xA1FF, octal 120777; the mask leaves 120000,
    // which is S_IFLNK.
    const auto type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    if (type == S_IFLNK) return "is a symbolic link";
    // A type of 0 means none was recorded, and the entry is treated as an ordinary one.
    if (type != 0 && type != S_IFREG && type != S_IFDIR) return "is a special file";
    return {};
}

}  // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    // Closes the archive and frees it without writing anything back.
    zip_discard(archive);
}

std::optional<ZipArchive> ZipArchive::OpenFile(const fs::path& file) {
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        // zip_open returns only a code, so an error object is built around it to get a text. The
        // text is copied into the message before zip_error_fini releases it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        LogError("archive \"" + file.string() + "\": cannot be opened: " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    return ZipArchive({}, std::unique_ptr<zip, Closer>(archive), file.string());
}

std::optional<ZipArchive> ZipArchive::OpenMemory(std::vector<std::uint8_t> bytes, std::string label) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays owned by bytes. Moving the vector
    // into the ZipArchive later keeps its storage at the same address, so the source's pointer
    // remains valid; copying it would not.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // A failed open leaves the source with the caller, so it is freed here. After a successful
        // open it belongs to the archive.
        zip_source_free(source);
        LogError("archive \"" + label + "\": cannot be opened: " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    return ZipArchive(std::move(bytes), std::unique_ptr<zip, Closer>(archive), std::move(label));
}

// Names are read raw: libzip would otherwise re-encode a name that is not UTF-8 as CP437
// text, and an invalid name must be refused, not repaired.
ZipArchive::ZipArchive(std::vector<std::uint8_t> bytes, std::unique_ptr<zip, Closer> archive,
                       std::string label)
    : bytes_(std::move(bytes)), archive_(std::move(archive)), label_(std::move(label)) {
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_RAW);
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &stat);
        // An entry is added even if its name or size is unavailable, with "" or 0 in its place.
        // Skipping it would shift later entries away from their libzip index.
        entries_.push_back({name ? name : "", (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0});
    }
}

std::optional<std::vector<std::uint8_t>> ZipArchive::ReadEntry(std::size_t index,
                                                               std::uint64_t maxBytes) const {
    if (index >= entries_.size()) {
        LogError(ArchiveMessage("has no entry " + std::to_string(index)));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // A folder gives an empty vector, not nullopt, so it can be told from a failure.
    if (entries_[index].IsFolder()) return bytes;
    // The budget is new for each call, so the limit applies to this entry alone.
    ByteBudget budget{maxBytes};
    const EntryProblem problem =
        InflateEntry(archive_.get(), index, budget, [&bytes](const std::uint8_t* data, std::size_t size) {
            bytes.insert(bytes.end(), data, data + size);
            return true;
        });
    if (!problem.empty()) {
        LogError(EntryMessage(index, problem.text));
        // Bytes inflated before the problem are dropped; a caller gets the whole entry or nothing.
        return std::nullopt;
    }
    return bytes;
}

ZipResult ZipArchive::ExtractAll(const fs::path& targetFolder, const ZipLimits& limits) const {
    // The count is checked first, before time and memory go into judging each name.
    if (entries_.size() > limits.maxEntries) {
        return Failed(ArchiveMessage("has " + std::to_string(entries_.size()) +
                                     " entries, past the limit of " + std::to_string(limits.maxEntries)));
    }
    std::vector<std::string> paths;
    if (std::string error = CheckEntries(paths); !error.empty()) return Failed(std::move(error));

    StagingFolder staging(targetFolder);
    if (!staging.Ok()) return Failed(ArchiveMessage(staging.Error()), staging.SystemError());
    // One budget covers the whole archive. Under the default of 512 MiB, two files of 300 MiB each
    // fail during the second.
    ByteBudget budget{limits.maxTotalBytes};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The path comes from CheckEntries, not from the stored name, and must be relative:
        // joining an absolute path would discard the staging folder in front of it.
        const fs::path destination = staging.Path() / paths[i];
        const EntryProblem problem = entries_[i].IsFolder()
                                         ? MakeFolder(destination)
                                         : WriteEntryFile(archive_.get(), i, destination, budget);
        if (!problem.empty()) return Failed(EntryMessage(i, problem.text), problem.systemError);
    }
    // Reached only when each entry has been unpacked. If Commit fails, the staging folder still
    // holds the files and its destructor removes them.
    if (!staging.Commit()) return Failed(ArchiveMessage(staging.Error()), staging.SystemError());
    return {true, {}};
}

// Every name is judged before anything is written.
std::string ZipArchive::CheckEntries(std::vector<std::string>& paths) const {
    // Repeats are judged by the path CheckEntryName returns, which is the one written to, and not
    // by the name as stored.
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        EntryPath entry = CheckEntryName(entries_[i].name);
        if (!entry.problem.empty()) return EntryMessage(i, entry.problem);
        if (std::string problem = SpecialFileProblem(archive_.get(), i); !problem.empty()) {
            return EntryMessage(i, problem);
        }
        if (!seen.insert(entry.path).second) return EntryMessage(i, "repeats an earlier entry");
        // One path is added per entry and in the same order, so on success paths[i] belongs to
        // entries_[i]. After an error the list is incomplete and must not be used.
        paths.push_back(std::move(entry.path));
    }
    return {};
}

std::string ZipArchive::ArchiveMessage(const std::string& problem) const {
    return "archive \"" + label_ + "\": " + problem;
}

// The problem texts are written to complete this sentence, as in: archive "L": entry "a/b" is a
// symbolic link. The index must be within entries_, which is why ReadEntry reports a bad index
// through ArchiveMessage.
std::string ZipArchive::EntryMessage(std::size_t index, const std::string& problem) const {
    return ArchiveMessage("entry \"" + PrintableEntryName(entries_[index].name) + "\" " + problem);
}

}  // namespace platform
