#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/PtdSpriteLoaderController.h"

namespace quorvane::pretend {

// Loads the image's picture by the end of a received event id: the entry's own event id is a
// prefix, and what follows it names the file, from the packed resources (m_folderName/prefix +
// name) or from the persistent data folder (m_folderName/prefix + name + "." + file type). Only a
// plain name is taken, so no event or saved string can reach outside the folder; a picture that
// cannot be had clears the image.
class PtdResourceLoadable : public PtdComponentActive {
public:
    enum class FileType { png = 0, jpg = 1 };

    // Per received event id: the native size limited to m_maxSize.
    struct CustomSize {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("m_evName", &T::m_evName).Field("m_maxSize", &T::m_maxSize);
        }

        std::string m_evName;
        float m_maxSize = 0.0f;
    };

    // Per received event id: where the image goes.
    struct CustomPosition {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("m_evName", &T::m_evName).Field("m_position", &T::m_position);
        }

        std::string m_evName;
        platform::Vec2 m_position;
    };

    // Takes the own image when no target is set.
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onShouldLoadSpriteEv", &T::m_onShouldLoadSpriteEv)
            .Field("m_targetImage", &T::m_targetImage)
            .Field("m_folderName", &T::m_folderName)
            .Field("m_fileNamePrefix", &T::m_fileNamePrefix)
            .Field("fileType", &T::fileType)
            .Field("m_useSelectedImage", &T::m_useSelectedImage)
            .Field("m_selectedImage", &T::m_selectedImage)
            .Field("m_nativeSizeRatio", &T::m_nativeSizeRatio)
            .Field("m_loadFromDownloadFolder", &T::m_loadFromDownloadFolder)
            .Field("m_spriteLoaderController", &T::m_spriteLoaderController)
            .Field("m_useCustomSize", &T::m_useCustomSize)
            .Field("m_customSize", &T::m_customSize)
            .Field("m_useCustomPosition", &T::m_useCustomPosition)
            .Field("m_customPosition", &T::m_customPosition)
            .Check([](const T& c, platform::DataCheck& check) {
                if (c.m_loadFromDownloadFolder && !c.m_useSelectedImage && !c.m_spriteLoaderController)
                    check.Error("m_spriteLoaderController", "is needed to load from the download folder");
            });
    }

    std::vector<BaseReceiverEv> m_onShouldLoadSpriteEv;
    platform::Image* m_targetImage = nullptr;
    std::string m_folderName;
    std::string m_fileNamePrefix;
    FileType fileType = FileType::png;
    bool m_useSelectedImage = false;
    platform::SpritePtr m_selectedImage;
    float m_nativeSizeRatio = 0.0f;
    bool m_loadFromDownloadFolder = false;
    PtdSpriteLoaderController* m_spriteLoaderController = nullptr;
    bool m_useCustomSize = false;
    std::vector<CustomSize> m_customSize;
    bool m_useCustomPosition = false;
    std::vector<CustomPosition> m_customPosition;

private:
    // None when the name is not plain or the picture cannot be had.
    platform::SpritePtr LoadSprite(std::string_view name) const;
    void Place(const std::string& eventId);
};

}  // namespace quorvane::pretend
