#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"
#include "src/tween/TweenerType.h"
#include "src/ui/CViewManager.h"
#include "src/ui/ViewComponent.h"
#include "src/ui/ViewNavigatorData.h"

namespace quorvane::ui {

// The scene controller of a set of screens: at init it makes the view manager and sets up its
// view components (which registers the screens and shows the default ones); every frame it
// advances the transitions.
class CScreenManager : public platform::Component, public core::ISceneController {
public:
    void AwakeSceneController(core::ISceneStarter&) override {}
    void InitSceneController(core::ISceneStarter& sceneStarter) override;
    void StartSceneController(core::ISceneStarter&) override {}
    void UpdateSceneController(float dt) override;
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // False before init, and whenever the view manager refuses the switch.
    bool ShowScreen(const std::string& screenId, bool flag);
    bool ShowScreen(const ViewNavigatorData& data) { return ShowScreen(data.m_viewId, data.m_flag); }
    // Before init there is no manager to listen to: the listener is dropped, and that is logged.
    void AddScreenListener(IViewListener& listener);

    // None before init.
    CViewManager* ViewManager() { return m_viewManager ? &*m_viewManager : nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_transitionType", &T::m_transitionType)
            .Field("m_viewComponents", &T::m_viewComponents)
            .Field("m_isStackable", &T::m_isStackable)
            .Field("m_onShowTweenId", &T::m_onShowTweenId)
            .Field("m_onHideTweenId", &T::m_onHideTweenId);
    }

private:
    tween::TweenerType m_transitionType = tween::TweenerType::Simultaneous;
    std::vector<ViewComponent*> m_viewComponents;
    bool m_isStackable = false;
    std::string m_onShowTweenId = "onshowscreen";
    std::string m_onHideTweenId = "onhidescreen";
    std::optional<CViewManager> m_viewManager;
};

}  // namespace quorvane::ui
