#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where an archive entry would land below an extraction folder, or why it may not land at all.
struct EntryPath {
    std::string path;     // relative, '/'-separated, without empty or "." segments or a trailing '/'
    std::string problem;  // empty when the name is safe to write below a folder
};

// Refuses names that could leave the folder or mean different things on other systems:
// "..", absolute paths, backslashes, colons (drive letters, Windows streams), invalid UTF-8
// and control characters.
EntryPath CheckEntryName(std::string_view name);

// The name as it can be put in a log line: unchanged when it is clean UTF-8 text, otherwise
// with every byte outside printable ASCII written as \xNN.
std::string PrintableEntryName(std::string_view name);

}  // namespace platform
