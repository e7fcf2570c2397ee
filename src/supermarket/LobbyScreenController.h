#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"

namespace tumblewick::supermarket {

// Fits the lobby's content to its hall: content wider than the hall is scaled by their ratio.
class LobbyScreenController : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_content", &T::m_content).Field("m_bg", &T::m_bg);
    }

    platform::RectTransform* m_content = nullptr;
    platform::RectTransform* m_bg = nullptr;
};

}  // namespace tumblewick::supermarket
