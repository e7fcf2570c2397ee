#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LiveRef.h"
#include "src/core/ISceneStarter.h"
#include "src/tween/CTweenChainer.h"
#include "src/tween/TweenerType.h"
#include "src/ui/IViewComponent.h"
#include "src/ui/IViewManager.h"

namespace quorvane::ui {

// Shows one screen of a set at a time, or stacks them, playing the screens' show and hide tweens
// (found by id) as the transition and telling listeners around it. A screen without such tweens
// switches at once and untold. While a transition plays, a manager that does not stack refuses
// switches. Views are registered by id, once, and looked up by exactly that id.
class CViewManager : public IViewManager {
public:
    CViewManager(tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                 std::string hideTweenId);

    bool IsTransitioning() const override { return m_tweener.IsPlaying(); }
    // A second view with a registered id is an error: it is logged and left out.
    void AddView(IView& view, bool isDefault) override;
    // Once per listener: adding it again changes nothing.
    void AddViewListener(IViewListener& listener) override;
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    // Each component in order (none skipped), then StartView.
    void SetupViewComponents(core::ISceneStarter& sceneStarter,
                             const std::vector<IViewComponent*>& components);
    // In registration order: default views are shown with their transition, the others hidden at once.
    void StartView();

private:
    struct RegisteredView {
        std::string id;
        platform::LiveRef<IView> view;
        bool isDefault;
    };

    IView* FindView(std::string_view viewId) const;
    bool TryShow(IView& view, bool flag);
    void ShowView(IView& view, bool flag);
    // The most recent entry of this view, wherever it is in the stack: hiding a view that is not on
    // top (a stacking manager allows it) must not take another view's entry.
    void RemoveShowing(const IView& view);
    // The top of the stack, entries of views gone dropped first.
    IView* TopShowing();

    std::vector<RegisteredView> m_views;
    std::vector<platform::LiveRef<IView>> m_showings;  // most recent last
    std::vector<platform::LiveRef<IViewListener>> m_viewListeners;
    tween::CTweenChainer m_tweener;
    bool m_isStackable;
    std::string m_showTweenId;
    std::string m_hideTweenId;
};

}  // namespace quorvane::ui
