/*
 * Builds a zip archive in memory, uncompressed, so that tests can contain entries an ordinary zip
 * tool would not readily write. For each entry it appends a local header with the data to the
 * archive and, in the same pass, a matching record to a separate central directory. The directory
 * follows after the last entry, then the end record that says where it lies.
 */
#include "tests/download/ZipFixture.h"

#include <array>
#include <cstdint>

namespace quorvane::zipdownloader::test {

namespace {

constexpr std::uint16_t kVersion = 20;
constexpr std::uint16_t kMadeOnUnix = (3u << 8) | kVersion;
// The date packs years since 1980, month and day into one number; year 0, month 1 and day 1 give
// 33.
constexpr std::uint16_t kJanuary1980 = (1u << 5) | 1u;
// Unix file type and permission bits, in octal.
constexpr std::uint32_t kFileMode = 0100644, kFolderMode = 040755, kLinkMode = 0120777;

std::uint32_t Crc32(const std::string& bytes) {
    // Built on the first call, so packs made during static initialisation in other files find it
    // ready.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    // The cast to an unsigned byte keeps characters above 127 from being sign-extended into the
    // upper bits.
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Little-endian, as the format wants.
void Put(std::string& out, std::uint32_t value, int bytes) {
    // The lowest byte goes first, so 33 in two bytes becomes 21 00 in hex. Bits that do not fit in
    // `bytes` are dropped.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// What the local and the central header of an entry have in common, from the version needed on.
void PutCommon(std::string& out, const ZipFixtureEntry& entry, std::uint32_t crc) {
    Put(out, kVersion, 2);
    Put(out, 0, 2);  // flags
    Put(out, 0, 2);  // stored
    Put(out, 0, 2);  // time
    Put(out, kJanuary1980, 2);
    Put(out, crc, 4);
    // Compressed and uncompressed size are the same, because the content is stored as it is.
    Put(out, static_cast<std::uint32_t>(entry.content.size()), 4);
    Put(out, static_cast<std::uint32_t>(entry.content.size()), 4);
    Put(out, static_cast<std::uint32_t>(entry.name.size()), 2);
    Put(out, 0, 2);  // extra field
}

}  // namespace

std::string StoredZip(const std::vector<ZipFixtureEntry>& entries) {
    std::string zip, central;
    for (const ZipFixtureEntry& entry : entries) {
        // Read before the header is added, as it must point at the header's start. An entry
        // "gameplay/" without content takes 30 header bytes and 9 for its name, so the next offset
        // is 39.
        const std::uint32_t offset = static_cast<std::uint32_t>(zip.size());
        const std::uint32_t crc = Crc32(entry.content);
        Put(zip, 0x04034b50u, 4);
        PutCommon(zip, entry, crc);
        zip += entry.name + entry.content;

        // The link flag wins over the name. A link's content is the path it points to.
        const std::uint32_t mode = entry.symlink               ? kLinkMode
                                   : entry.name.ends_with('/') ? kFolderMode
                                                               : kFileMode;
        Put(central, 0x02014b50u, 4);
        Put(central, kMadeOnUnix, 2);
        PutCommon(central, entry, crc);
        Put(central, 0, 2);  // comment
        Put(central, 0, 2);  // disk
        Put(central, 0, 2);  // internal attributes
        // Unix modes sit in the upper half of this field, and readers go by them because the entry
        // says it was made on Unix.
        Put(central, mode << 16, 4);
        Put(central, offset, 4);
        central += entry.name;
    }
    // Taken before the directory is appended, while the size still equals its starting position.
    const std::uint32_t centralAt = static_cast<std::uint32_t>(zip.size());
    zip += central;
    Put(zip, 0x06054b50u, 4);
    Put(zip, 0, 4);  // this disk, the central directory's disk
    // The entries on this disk and in total, equal in a one-part archive. Two bytes each limit the
    // fixture to 65535 entries.
    Put(zip, static_cast<std::uint32_t>(entries.size()), 2);
    Put(zip, static_cast<std::uint32_t>(entries.size()), 2);
    Put(zip, static_cast<std::uint32_t>(central.size()), 4);
    Put(zip, centralAt, 4);
    Put(zip, 0, 2);  // comment
    return zip;
}

}  // namespace quorvane::zipdownloader::test
