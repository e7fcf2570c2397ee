/*
 * Mounts and unmounts a group of pictures as events ask. InitComponent collects the units below
 * this object and fixes the source; OnReceiveEvent then leads to MountImages or UnmountImages,
 * with isMounted keeping either from running twice in a row. For each unit, LoadFor turns the
 * object's name into a path and SpriteLoad fetches the sprite, from the sprite source or from a
 * file on disk.
 */
#include "src/shell/PtdImageManagement.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/shell/ImageManagementConstants.h"
#include "src/shell/PtdImageManagementUnit.h"

namespace quorvane::pretend {

void PtdImageManagement::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Collected once, so a unit added below this object later is neither filled nor emptied.
    _units = Object()->GetComponentsInChildren<PtdImageManagementUnit>();
    for (PtdImageManagementUnit* unit : _units) unit->InitImageManagementUnit();
    _loadFromDownloadFolder = ImageManagementConstants::LoadFromDownloadFolder;
}

// Mount entries are tried first and the first match ends the search, so an event listed for both
// only mounts. A match returns true even when the images were already in the wanted state.
bool PtdImageManagement::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : onMountedEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        MountImages();
        return true;
    }
    for (const BaseReceiverEv& entry : onUnmountedEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        UnmountImages();
        return true;
    }
    return false;
}

void PtdImageManagement::MountImages() {
    if (isMounted) return;
    for (PtdImageManagementUnit* unit : _units) {
        if (unit->targetImage) unit->targetImage->sprite = LoadFor(*unit);
    }
    isMounted = true;
}

platform::SpritePtr PtdImageManagement::LoadFor(const PtdImageManagementUnit& unit) const {
    const std::string& name = unit.Object()->Name();
    // Only the length is compared, and it keeps substr within the name. A name exactly as long as
    // the prefix passes and leaves fileNamePrefix alone as the picture's name.
    if (name.size() < objectNamePrefix.size()) {
        platform::LogError("image management: the name of " + unit.Object()->Path() +
                           " is shorter than its prefix \"" + objectNamePrefix + "\"; it stays empty");
        return nullptr;
    }
    return SpriteLoad(GetPath() / (fileNamePrefix + name.substr(objectNamePrefix.size())));
}

void PtdImageManagement::UnmountImages() {
    if (!isMounted) return;
    for (PtdImageManagementUnit* unit : _units) {
        if (unit->targetImage) unit->targetImage->sprite = nullptr;
    }
    // The images drop their sprites first, so that the library can find them unused here. The cast
    // gives null for no source or one of another type, and the release is then skipped.
    if (auto* library = dynamic_cast<platform::SpriteLibrary*>(platform::Sprites())) library->ReleaseUnused();
    isMounted = false;
}

std::filesystem::path PtdImageManagement::GetPath() const {
    return _loadFromDownloadFolder ? platform::PersistentDataPath() / spriteResourcesPath
                                   : std::filesystem::path(spriteResourcesPath);
}

platform::SpritePtr PtdImageManagement::SpriteLoad(const std::filesystem::path& fullPath) const {
    if (!_loadFromDownloadFolder) {
        platform::SpriteSource* sprites = platform::Sprites();
        return sprites ? sprites->Load(fullPath.generic_string()) : nullptr;
    }
    std::filesystem::path file = fullPath;
    // Appended rather than set with replace_extension, which would cut a name containing a dot:
    // "cat.v2" becomes "cat.v2.png", not "cat.png".
    file += fileType == FileType::jpg ? ".jpg" : ".png";
    // A missing file leaves the image empty without a log line; only a failed decode is reported.
    if (!platform::Exists(file)) return nullptr;
    std::string error;
    std::shared_ptr<platform::PixelTexture> texture = platform::LoadImageFile(file, &error);
    // A picture that cannot be decoded is as good as missing.
    if (!texture) {
        platform::LogError("image management: " + file.string() + " cannot be decoded (" + error +
                           "); its image stays empty");
        return nullptr;
    }
    return platform::MakeSprite(file.generic_string(), std::move(texture));
}

POSY_REGISTER_TYPE(PtdImageManagement)

}  // namespace quorvane::pretend
