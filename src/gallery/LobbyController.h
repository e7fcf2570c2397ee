#pragma once

#include "platform/core/Component.h"
#include "platform/core/LiveRef.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"

namespace quorvane::ingamegallery {
class InGameGalleryManager;
}

namespace tumblewick::posyvale {

// What a scene with the album's button does for the album: opens it, commits its deletions
// when the game goes to the background, and frees its pictures when the scene is left.
class LobbyController : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override;
    void OnApplicationPause(bool isPaused) override;
    // The album's button.
    void ShowGallery();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Method("ShowGallery", &T::ShowGallery);
    }

private:
    // Known only while it lives: as the program ends, the engine's systems may go before the scene.
    platform::LiveRef<quorvane::ingamegallery::InGameGalleryManager> m_inGameGallery;
};

}  // namespace tumblewick::posyvale
