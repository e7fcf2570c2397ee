// Downloaded packs: an archive from memory unpacked over the previous copy with small limits.
// It either fails, reported, with nothing written and the previous copy as it was, or the
// folder holds exactly the archive's entries with their bytes.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/archive/ZipArchive.h"
#include "platform/archive/ZipEntryName.h"
#include "platform/services/Log.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTarget = "packs/gameplay";
const std::string kPreviousPack = "the previous pack";
const platform::ZipLimits kLimits{64 * 1024, 64};

// Tree() counts folders as well as files, so both parent folders are listed beside old.txt. Both
// failure paths compare with this set, and one stray file or folder makes them fail.
const std::set<std::string>& PreviousTree() {
    static const std::set<std::string> tree = {"packs", kTarget, std::string(kTarget) + "/old.txt"};
    return tree;
}

// What a successful unpack leaves: every entry and the folders that hold it.
std::set<std::string> ExpectedTree(const platform::ZipArchive& archive) {
    // The target folder is expected even when the archive has no entries. old.txt is not, because
    // a good unpack replaces the previous copy instead of adding to it.
    std::set<std::string> tree = {"packs", kTarget};
    for (const platform::ZipEntry& entry : archive.Entries()) {
        const std::string path = platform::CheckEntryName(entry.name).path;
        // An archive need not list its folders, so they are derived from each path: "a/b/c.txt"
        // adds "a" and "a/b" here and the file itself below. The set absorbs folders that several
        // entries share.
        for (std::size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            tree.insert(std::string(kTarget) + "/" + path.substr(0, slash));
        }
        if (!path.empty()) tree.insert(std::string(kTarget) + "/" + path);
    }
    return tree;
}

// The tree comparison covers names only; the loop then checks each entry's kind and bytes. The
// loop runs by index because ReadEntry takes the entry's position in Entries().
void RequireUnpackedAsSpecified(const platform::ZipArchive& archive, const fuzz::FuzzFolder& scratch) {
    fuzz::Require(scratch.Tree() == ExpectedTree(archive), "the folder holds exactly the archive's entries");
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < archive.Entries().size(); ++i) {
        const platform::ZipEntry& entry = archive.Entries()[i];
        const fs::path file = scratch / kTarget / platform::CheckEntryName(entry.name).path;
        std::error_code error;
        // symlink_status does not follow links, so a link in place of a file or folder fails the
        // type checks. With the error_code overload a missing path gives a type that fails them
        // too, instead of an exception.
        const fs::file_status status = fs::symlink_status(file, error);
        if (entry.IsFolder()) {
            fuzz::Require(status.type() == fs::file_type::directory, "a folder entry is a folder");
            continue;
        }
        fuzz::Require(status.type() == fs::file_type::regular, "a file entry is a regular file");
        const std::optional<std::vector<std::uint8_t>> bytes = archive.ReadEntry(i, kLimits.maxTotalBytes);
        fuzz::Require(bytes.has_value(), "an unpacked entry reads again");
        // The sum matters because ReadEntry bounds one entry at a time: two entries just over half
        // the limit would each pass, yet break it together.
        total += bytes->size();
        fuzz::Require(fuzz::ReadBytes(file) == std::string(bytes->begin(), bytes->end()),
                      "a file holds its entry's bytes");
    }
    fuzz::Require(total <= kLimits.maxTotalBytes, "the unpack keeps within its limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& scratch = fuzz::FuzzFolder::Instance();
    // The folder is shared by all inputs of the process, so what the last input left must go
    // before any tree is compared.
    scratch.Clear();
    fuzz::WriteBytes(scratch / kTarget / "old.txt", kPreviousPack);
    // The capture must exist before the archive is opened, since a refusal there is checked
    // through the log.
    const platform::ScopedLogCapture log;

    std::optional<platform::ZipArchive> archive =
        platform::ZipArchive::OpenMemory(std::vector<std::uint8_t>(data, data + size), "fuzz.zip");
    if (!archive) {
        fuzz::Require(log.Contains(platform::LogLevel::Error, "archive \"fuzz.zip\": cannot be opened"),
                      "an archive that cannot be opened is reported");
        fuzz::Require(scratch.Tree() == PreviousTree(), "opening touches no file");
        return 0;
    }
    const platform::ZipResult result = archive->ExtractAll(scratch / kTarget, kLimits);
    if (!result.ok) {
        fuzz::Require(result.error.starts_with("archive \"fuzz.zip\": "), "a failure names the archive");
        fuzz::Require(log.Contains(platform::LogLevel::Error, result.error), "a failure is logged");
        // The whole scratch folder is compared, not just the target, so a file written outside the
        // target or a leftover temporary folder shows up. Names alone would not reveal an
        // overwritten old.txt, hence the byte check that follows.
        fuzz::Require(scratch.Tree() == PreviousTree(), "a failed unpack writes nothing anywhere");
        fuzz::Require(fuzz::ReadBytes(scratch / kTarget / "old.txt") == kPreviousPack,
                      "a failed unpack leaves the previous pack as it was");
        return 0;
    }
    fuzz::Require(log.Lines().empty(), "a good unpack logs nothing");
    RequireUnpackedAsSpecified(*archive, scratch);
    return 0;
}
