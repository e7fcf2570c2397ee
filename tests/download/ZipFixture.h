#pragma once

#include <string>
#include <vector>

namespace quorvane::zipdownloader::test {

struct ZipFixtureEntry {
    std::string name;     // as stored; a folder ends with "/"
    std::string content;  // for a symbolic link, where it points
    bool symlink = false;
};

// A zip archive of uncompressed entries, written byte by byte, so that names no archiver
// would write ("../x", "/x") can be had too.
std::string StoredZip(const std::vector<ZipFixtureEntry>& entries);

}  // namespace quorvane::zipdownloader::test
