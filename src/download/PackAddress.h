#pragma once

#include <string>
#include <string_view>

namespace quorvane::zipdownloader {

// Where a configured pack is fetched from: an address with a scheme ("https://…") as it
// stands; any other is taken relative to the pack base (the "pack_base" setting).
std::string ResolvePackUrl(std::string_view configuredUrl, std::string_view packBase);

// The file a pack is saved as below the unpack folder: the last path segment of the URL up
// to its first ".zip", or the pack name when the segment has no ".zip" or what precedes it
// is no plain file name; ".zip" is appended either way.
std::string PackFileName(std::string_view url, std::string_view zipName);

// The folder a pack keeps its content in: its file name without ".zip".
std::string PackFolderName(std::string_view packFileName);

}  // namespace quorvane::zipdownloader
