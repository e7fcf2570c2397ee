#pragma once

#include <string>

#include "src/ui/IView.h"
#include "src/ui/IViewListener.h"
#include "src/ui/ViewState.h"

namespace quorvane::ui {

// Shows the screens of a set, one at a time or stacked, with their tweens as the transition.
class IViewManager {
public:
    virtual ~IViewManager() = default;
    virtual bool IsTransitioning() const = 0;
    virtual void AddView(IView& view, bool isDefault) = 0;
    virtual void AddViewListener(IViewListener& listener) = 0;
    // False when the id is not registered, the screen is already so, or the switch must wait.
    virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
    // Tells every listener, in the order they were added.
    virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
    virtual void UpdateViewManager(float dt) = 0;
};

}  // namespace quorvane::ui
