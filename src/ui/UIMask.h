#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::ui {

// Clips what its object's children draw, and where they catch touches, to the object's rectangle.
class UIMask : public platform::Component {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    void Start() override;
};

}  // namespace quorvane::ui
