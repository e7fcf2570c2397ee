/*
 * Declares a scene controller that acts only at init; its other lifecycle steps are empty. The
 * button it resizes is bound by name through Describe, and init does nothing while it is null.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"

namespace quorvane::pretend {

// The controller of a menu scene: on very wide screens the play button is made smaller.
class MenuScreenController : public platform::Component, public core::ISceneController {
public:
    static constexpr float WideAspect = 2.17f;
    // Assigned to the x and y scale, not multiplied in, so a scale authored on the button is
    // replaced.
    static constexpr float WideButtonScale = 0.9f;

    void AwakeSceneController(core::ISceneStarter&) override {}
    void InitSceneController(core::ISceneStarter& sceneStarter) override;
    void StartSceneController(core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_playBtn", &T::m_playBtn);
    }

    platform::RectTransform* m_playBtn = nullptr;
};

}  // namespace quorvane::pretend
