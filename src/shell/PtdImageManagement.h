#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

class PtdImageManagementUnit;

// Fills a group of images with pictures loaded on request (mount) and empties them again
// (unmount), on events, so large pictures are held only while they are shown. The pictures are
// files in the folder spriteResourcesPath of the persistent data folder, where the packs are
// unpacked: the image object named img_cat, with objectNamePrefix "img_" and fileNamePrefix
// "shelf_", shows shelf_cat.png. A picture that is missing or cannot be decoded leaves its image
// empty; the others still mount.
class PtdImageManagement : public PtdComponentActive {
public:
    enum class FileType { png = 0, jpg = 1 };

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Nothing when already mounted; pictures are loaded anew at every mount.
    void MountImages();
    // Nothing when not mounted.
    void UnmountImages();
    std::filesystem::path GetPath() const;
    platform::SpritePtr SpriteLoad(const std::filesystem::path& fullPath) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("spriteResourcesPath", &T::spriteResourcesPath)
            .Field("fileNamePrefix", &T::fileNamePrefix)
            .Field("objectNamePrefix", &T::objectNamePrefix)
            .Field("fileType", &T::fileType)
            .Field("isMounted", &T::isMounted)
            .Field("onMountedEvs", &T::onMountedEvs)
            .Field("onUnmountedEvs", &T::onUnmountedEvs);
    }

    std::string spriteResourcesPath;
    std::string fileNamePrefix;
    std::string objectNamePrefix;
    FileType fileType = FileType::png;
    bool isMounted = false;
    std::vector<BaseReceiverEv> onMountedEvs;
    std::vector<BaseReceiverEv> onUnmountedEvs;

private:
    // The picture of one unit, none when its object's name is shorter than the prefix.
    platform::SpritePtr LoadFor(const PtdImageManagementUnit& unit) const;

    std::vector<PtdImageManagementUnit*> _units;
    bool _loadFromDownloadFolder = false;
};

}  // namespace quorvane::pretend
