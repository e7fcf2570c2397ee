#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Log.h"
#include "src/core/GamePersisters.h"
#include "src/core/ISceneController.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::modifier {

// The controller of a dress-up scene: where the part pictures are, and loading them. The
// pictures come with the downloaded pack, so they are read from the data folder each time
// a part changes, and nothing keeps them but the image that shows them.
class ModifierCoreController : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) final {}

    bool IsLoadFromDownloadFolder() const { return _loadFromDownloadedFolder; }
    // The data folder joined with spriteResourcesPath.
    std::filesystem::path GetPath() const;
    // `path` ("hair/hair8") below GetPath(), with assetFileType: a new sprite pivoted in its centre,
    // or none (logged) when there is no such file or it does not decode.
    platform::SpritePtr SpriteLoad(const std::string& path) const;
    // Lets the engine drop the textures nothing holds any more.
    void ReleaseUnusedAssets() const;

    quorvane::audio::SfxManager* Audio() const { return _sfxManager; }
    void PlaySfx(const std::string& clip) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("isEnable", &T::isEnable)
            .Field("spriteResourcesPath", &T::spriteResourcesPath)
            .Field("assetFileType", &T::assetFileType);
    }

    bool isEnable = true;
    std::string spriteResourcesPath;
    std::string assetFileType = ".png";

protected:
    // The engine's persister of that kind; none (logged) without one, and then nothing is saved.
    template <class P>
    P* FindPersister(std::string_view what) const {
        P* persister = _gamePersisters ? _gamePersisters->GetPersister<P>() : nullptr;
        if (!persister)
            platform::LogError(std::string("dress-up: there is no ") + std::string(what) +
                               "; nothing is saved");
        return persister;
    }

    quorvane::core::GamePersisters* _gamePersisters = nullptr;
    quorvane::audio::SfxManager* _sfxManager = nullptr;
    bool _loadFromDownloadedFolder = true;
};

}  // namespace tumblewick::modifier
