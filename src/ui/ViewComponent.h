#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ui/IViewComponent.h"

namespace quorvane::ui {

// A view component that sits on a scene object, so a screen manager can list it in the scene.
class ViewComponent : public platform::Component, public IViewComponent {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}
};

}  // namespace quorvane::ui
