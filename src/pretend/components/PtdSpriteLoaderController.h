#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"

namespace quorvane::pretend {

// Pictures of the persistent data folder (what the asset download unpacked) for a scene: when the
// scene wakes it fills every image and sprite animation marked below the main screen, hidden ones
// too, from its folder; components ask it for other files of that folder. Each file is decoded
// once per scene; a file that is missing or does not decode gives no picture, logged once.
class PtdSpriteLoaderController : public platform::Component, public core::ISceneController {
public:
    void AwakeSceneController(core::ISceneStarter& sceneStarter) override;
    void InitSceneController(core::ISceneStarter&) override {}
    void StartSceneController(core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // The picture of a file; the same sprite for a path already loaded in this scene.
    platform::SpritePtr LoadSpritePersistentDataPath(const std::filesystem::path& path);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_mainScreen", &T::m_mainScreen)
            .Field("m_resourcesToLoadFolder", &T::m_resourcesToLoadFolder);
    }

    platform::SceneObject* m_mainScreen = nullptr;
    std::string m_resourcesToLoadFolder = "sprites";

private:
    void FillMarks(const std::filesystem::path& folder);

    std::map<std::string, platform::SpritePtr, std::less<>> m_spritePool;
    std::set<std::string, std::less<>> m_missing;
};

}  // namespace quorvane::pretend
