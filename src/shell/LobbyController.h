#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"

namespace tumblewick::posyvale {

// The lobby scene's controller. Its album steps wait for the album, which is not in this build yet.
class LobbyController : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter&) override {}
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // The album is not in this build yet: logged.
    void ShowGallery();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Method("ShowGallery", &T::ShowGallery);
    }
};

}  // namespace tumblewick::posyvale
