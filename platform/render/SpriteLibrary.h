#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// Sprites by name ("gameplay/apple") from an ordered list of resource folders,
// as NAME.png or NAME.jpg; the first folder that has the file wins. Decoded
// once per name and kept until released. A name that cannot be had is logged
// once and answered with none until the folders change.
class SpriteLibrary : public SpriteSource {
public:
    explicit SpriteLibrary(std::vector<std::filesystem::path> folders = {});

    const std::vector<std::filesystem::path>& Folders() const { return folders_; }
    // Packs are unpacked while the game runs: their folders join the search.
    void AddFolder(std::filesystem::path folder);

    SpritePtr Load(std::string_view name) override;
    // The first resource folder that names a picture wins for it.
    std::vector<SpritePtr> LoadFolder(std::string_view folder) override;
    // Forgets cached sprites nobody else holds any more.
    void ReleaseUnused() override;
    size_t CachedCount() const { return cache_.size(); }

private:
    std::filesystem::path FindFile(std::string_view name) const;

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, SpritePtr, std::less<>> cache_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace platform
