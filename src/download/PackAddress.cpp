/*
 * Turns a configured pack address into the full address, the name of the saved file and the folder
 * for its content. It is string work on the arguments alone, with no state and no disk access;
 * PackFolderName takes a name in the form PackFileName returns.
 */
#include "src/download/PackAddress.h"

#include <algorithm>
#include <cctype>

namespace quorvane::zipdownloader {

namespace {

constexpr std::string_view kZip = ".zip";

// A scheme is a letter followed by letters, digits, '+', '-' or '.', then "://".
bool HasScheme(std::string_view url) {
    const std::size_t end = url.find("://");
    if (end == std::string_view::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(end), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// A name that stays one file directly inside its folder.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::string ResolvePackUrl(std::string_view configuredUrl, std::string_view packBase) {
    // With no base the address goes back as configured, scheme or not.
    if (HasScheme(configuredUrl) || packBase.empty()) return std::string(configuredUrl);
    while (packBase.ends_with('/')) packBase.remove_suffix(1);
    while (configuredUrl.starts_with('/')) configuredUrl.remove_prefix(1);
    // One slash joins the parts however many they bring: "base//" and "/a.zip" give "base/a.zip".
    return std::string(packBase) + "/" + std::string(configuredUrl);
}

std::string PackFileName(std::string_view url, std::string_view zipName) {
    const std::size_t slash = url.find_last_of('/');
    const std::string_view segment = slash == std::string_view::npos ? url : url.substr(slash + 1);
    // For "packs/gameplay.zip?v=2" the segment is "gameplay.zip?v=2"; cutting at the first ".zip"
    // leaves "gameplay" and drops the query.
    const std::size_t zip = segment.find(kZip);
    const std::string_view stem = zip == std::string_view::npos ? zipName : segment.substr(0, zip);
    // A segment that is just ".zip" leaves an empty stem, so zipName is used instead.
    return std::string(IsPlainFileName(stem) ? stem : zipName) + std::string(kZip);
}

std::string PackFolderName(std::string_view packFileName) {
    // At most one ending is removed, and a name without it comes back unchanged.
    if (packFileName.ends_with(kZip)) packFileName.remove_suffix(kZip.size());
    return std::string(packFileName);
}

}  // namespace quorvane::zipdownloader
