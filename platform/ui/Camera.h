#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// An orthographic view of the world: `orthographicSize` world units from the centre to the top edge.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color background = Color::Black();

    float UnitsPerPixel() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // (0,0) bottom-left to (1,1) top-right of the screen.
    Vec2 ViewportToWorld(Vec2 viewport) const;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("orthographicSize", &T::orthographicSize).Field("background", &T::background);
    }
};

}  // namespace platform
