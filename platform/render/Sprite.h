#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Pixels the active renderer uploaded; opaque outside the renderer.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// A named picture over a whole texture, pivot in its centre.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::shared_ptr<Texture> texture;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Finds sprites by name in the resource folders (and the data folder).
class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    // None (logged once) when no picture has that name or it cannot be decoded.
    virtual SpritePtr Load(std::string_view name) = 0;
    // Every sprite directly inside a resource folder ("gameplay/animals"), sorted by name.
    virtual std::vector<SpritePtr> LoadFolder(std::string_view folder) = 0;
    // Lets go of kept sprites nothing else holds, so their textures can go.
    virtual void ReleaseUnused() {}
};

// The source images use; none in tests that draw nothing.
SpriteSource* Sprites();
void SetSprites(SpriteSource* source);

}  // namespace platform
