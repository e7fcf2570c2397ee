#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;  // libzip's archive, kept out of this header

namespace platform {

struct ZipEntry {
    std::string name;                // as stored: the folder part '/'-separated; folders end with "/"
    std::uint64_t declaredSize = 0;  // as the archive claims; limits never trust it
    bool IsFolder() const { return name.ends_with('/'); }
};

struct ZipLimits {
    std::uint64_t maxTotalBytes = std::uint64_t{512} << 20;  // counted while inflating
    std::uint64_t maxEntries = 20000;
};

struct ZipResult {
    bool ok = false;
    std::string error;        // names the archive and, when one is at fault, the entry
    bool outOfSpace = false;  // a write failed for want of space, not for anything in the archive
};

// A zip archive opened for reading. Failures are logged as errors and answered through the
// return values.
class ZipArchive {
public:
    static std::optional<ZipArchive> OpenFile(const std::filesystem::path& file);
    // `label` names the archive in messages (where it was downloaded from, say).
    static std::optional<ZipArchive> OpenMemory(std::vector<std::uint8_t> bytes, std::string label);

    ZipArchive(ZipArchive&&) noexcept = default;
    ZipArchive& operator=(ZipArchive&&) noexcept = default;
    ~ZipArchive() = default;

    const std::string& Label() const { return label_; }
    const std::vector<ZipEntry>& Entries() const { return entries_; }

    // The inflated bytes of one entry (none for a folder); none when it cannot be read or
    // inflates to more than maxBytes.
    std::optional<std::vector<std::uint8_t>> ReadEntry(std::size_t index, std::uint64_t maxBytes) const;

    // Unpacks every entry below the target folder, keeping the folder structure. It refuses
    // the whole archive if any entry name is unsafe (see CheckEntryName), names a symbolic link
    // or other special file, or repeats an earlier entry, and stops when the limits are passed.
    // Everything is unpacked into a fresh folder beside the target, which takes the target's
    // place only when all went well: on failure the previous target is left as it was.
    ZipResult ExtractAll(const std::filesystem::path& targetFolder, const ZipLimits& limits = {}) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    ZipArchive(std::vector<std::uint8_t> bytes, std::unique_ptr<zip, Closer> archive, std::string label);
    std::string CheckEntries(std::vector<std::string>& paths) const;
    std::string ArchiveMessage(const std::string& problem) const;
    std::string EntryMessage(std::size_t index, const std::string& problem) const;

    std::vector<std::uint8_t> bytes_;  // backs an archive opened from memory; outlives archive_
    std::unique_ptr<zip, Closer> archive_;
    std::string label_;
    std::vector<ZipEntry> entries_;
};

}  // namespace platform
