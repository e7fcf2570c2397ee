#pragma once

#include <vector>

#include "src/tween/TweenRef.h"
#include "src/ui/IView.h"
#include "src/ui/ViewComponent.h"

namespace quorvane::ui {

// One screen of a screen manager: its object, shown and hidden by switching the object itself
// on and off, with the tween components on it and below it as its transitions.
class CScreen : public ViewComponent, public IView {
public:
    // Keeps the manager, gathers the tweens (inactive objects' too) and registers the screen.
    void Setup(core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

    const ui::ViewData& ViewData() const override { return m_data; }
    // The tweens gathered at set-up that still exist; none before it.
    std::vector<tween::ITween*> Tweens() const override;
    // The object's own flag, whatever its parents are.
    bool Visible() const override;
    void SetVisible(bool visible) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_data", &T::m_data);
    }

private:
    ui::ViewData m_data;
    IViewManager* m_viewManager = nullptr;
    std::vector<tween::TweenRef> m_tweens;
};

}  // namespace quorvane::ui
