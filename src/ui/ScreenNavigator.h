#pragma once

#include <memory>
#include <vector>

#include "platform/core/SceneObject.h"
#include "src/ui/CGestureHandler.h"
#include "src/ui/IViewListener.h"
#include "src/ui/ViewComponent.h"
#include "src/ui/ViewNavigatorData.h"

namespace quorvane::audio {
class SfxManager;
}

namespace quorvane::ui {

// A tappable element that shows or hides one screen, with a sound when the switch is made. Objects
// listed as its listeners are switched on while that screen appears and off while it disappears.
class ScreenNavigator : public ViewComponent, public IViewListener {
public:
    // Finds the sound manager through the engine's audio system (none without an engine), keeps the
    // manager, starts hearing taps, and listens to the manager when it has listener objects.
    void Setup(core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;
    // Only when the switch is made does the sound play.
    void OnTap(platform::Vec2 pos);
    // The navigator's own screen only, by its exact id.
    void OnChangeVisibility(const std::string& viewId, ViewState state) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_data", &T::m_data).Field("m_listeners", &T::m_listeners);
    }

private:
    ViewNavigatorData m_data;
    std::vector<platform::SceneObject*> m_listeners;
    IViewManager* m_viewManager = nullptr;
    audio::SfxManager* m_sfxManager = nullptr;
    std::unique_ptr<CGestureHandler> m_gestureHandler;
};

}  // namespace quorvane::ui
