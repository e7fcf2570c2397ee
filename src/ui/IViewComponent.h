#pragma once

#include "src/core/ISceneStarter.h"
#include "src/ui/IViewManager.h"

namespace quorvane::ui {

// A part of a screen set (a screen, a navigator) that its screen manager sets up at init.
class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Setup(core::ISceneStarter& sceneStarter, IViewManager& viewManager) = 0;
};

}  // namespace quorvane::ui
