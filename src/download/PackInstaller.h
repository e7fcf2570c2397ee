#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/archive/ZipArchive.h"

namespace quorvane::zipdownloader {

// Puts a downloaded pack in place below the unpack folder. The archive is unpacked whole into
// a temporary folder beside its destination first; only then does anything move. The pack's
// own folder (named after its file) is swapped for the new one in one step, so the previous
// copy stays usable until then. An archive holding anything outside that folder is refused,
// so a pack can never overwrite the saved files beside it. An archive with an entry that would land outside
// the unpack folder (a "..", an absolute path, a symbolic link) is refused before anything is written. The
// temporary folder is removed however it ends. Answers whether the pack is in place, and if not
// why (with whether the disk was full). Unpacking stops, and fails, at the limits.
// At start, before any pack is used: puts right what installs cut short by a crash left in the
// unpack folder. A pack folder missing between the two renames of its swap gets its previous
// copy back (its saved version is still that copy's), then every unpacked copy, staging folder
// and previous copy of a process no longer running is removed.
void RecoverInterruptedInstalls(const std::filesystem::path& extractPath);

platform::ZipResult InstallPack(const platform::ZipArchive& archive, const std::filesystem::path& extractPath,
                                std::string_view packFolder, const platform::ZipLimits& limits);

}  // namespace quorvane::zipdownloader
