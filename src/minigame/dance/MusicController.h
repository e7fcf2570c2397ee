#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"

namespace tumblewick::posyvale {

// Fits the dance stage to the screen: on a screen about as narrow as 4:3 or narrower, the stage is
// drawn at 98 %, so its edges stay in view.
class MusicController : public platform::Component, public quorvane::core::ISceneController {
public:
    static constexpr double NarrowAspect = 1.335;
    static constexpr float NarrowScale = 0.98f;

    void AwakeSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void InitSceneController(quorvane::core::ISceneStarter&) override {}
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_stage", &T::m_stage).Check([](const T& c, platform::DataCheck& check) {
            if (!c.m_stage) check.Error("m_stage", "needs the stage to fit to the screen");
        });
    }

    platform::RectTransform* m_stage = nullptr;
};

}  // namespace tumblewick::posyvale
