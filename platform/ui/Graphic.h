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
    // How far its touch area reaches beyond its rect on each side, in the rect's own units: a
    // picture that must stay small still takes a finger-sized touch.
    Vec2 touchPadding;

    // The rect that catches touches, in the rect's local space: its own, grown by the padding.
    Rect TouchRect() const;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("color", &T::color)
            .Field("raycastTarget", &T::raycastTarget)
            .Field("touchPadding", &T::touchPadding);
    }
};

}  // namespace platform
