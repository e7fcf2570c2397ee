#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// Something drawn in a canvas: it has a colour and may catch touches.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether touches hit it; its alpha does not matter, invisible targets still catch.
    bool raycastTarget = true;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
    }
};

}  // namespace platform
