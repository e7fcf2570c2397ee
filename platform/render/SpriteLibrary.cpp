/*
 * Turns a sprite name into a decoded picture by searching the resource folders in order. Load asks
 * the cache first, then the set of known failures, and only then the disk, so a name costs file
 * access once. LoadFolder gathers names and sends each through Load, which leaves the choice of
 * file and the caching in one place.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <array>

#include "platform/render/ImageCodec.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 2> kExtensions{".png", ".jpg"};

// Names stay inside the resource folders.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Parts are compared whole: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

void SpriteLibrary::AddFolder(fs::path folder) {
    folders_.push_back(std::move(folder));
    // A name that failed before may exist in the new folder. Cached sprites stay, as the new
    // folder comes last in the search.
    failed_.clear();
}

fs::path SpriteLibrary::FindFile(std::string_view name) const {
    for (const fs::path& folder : folders_) {
        // Folder order outranks extension: apple.jpg in the first folder beats apple.png in the
        // second.
        for (std::string_view ext : kExtensions) {
            fs::path file = folder / (std::string(name) + std::string(ext));
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) return file;
        }
    }
    return {};
}

SpritePtr SpriteLibrary::Load(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (failed_.contains(name)) return nullptr;
    // An unsafe name gets an empty path and so is logged and remembered like a missing one.
    const fs::path file = IsSafeName(name) ? FindFile(name) : fs::path{};
    std::string error;
    std::shared_ptr<PixelTexture> pixels = file.empty() ? nullptr : LoadImageFile(file, &error);
    if (!pixels) {
        failed_.emplace(name);
        if (file.empty()) {
            LogError("sprite \"" + std::string(name) + "\" not found in the resource folders");
        } else {
            LogError("sprite \"" + std::string(name) + "\" cannot be decoded from " + file.string() + ": " +
                     error);
        }
        return nullptr;
    }
    SpritePtr sprite = MakeSprite(std::string(name), std::move(pixels));
    cache_.emplace(std::string(name), sprite);
    return sprite;
}

std::vector<SpritePtr> SpriteLibrary::LoadFolder(std::string_view folder) {
    // The set sorts the names and merges one found in several roots or with both extensions.
    std::set<std::string> names;
    for (const fs::path& root : folders_) {
        for (const fs::path& file : ListFiles(root / folder)) {
            const std::string ext = file.extension().string();
            if (std::find(kExtensions.begin(), kExtensions.end(), ext) == kExtensions.end()) continue;
            names.insert((fs::path(folder) / file.stem()).generic_string());
        }
    }
    std::vector<SpritePtr> sprites;
    for (const std::string& name : names) {
        if (SpritePtr s = Load(name)) sprites.push_back(std::move(s));
    }
    return sprites;
}

void SpriteLibrary::ReleaseUnused() {
    // A count of 1 means that the cache is the last holder. A later Load of that name decodes it
    // again.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace platform
