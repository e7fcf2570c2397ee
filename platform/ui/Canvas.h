#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Camera.h"

namespace platform {

enum class CanvasRenderMode { Overlay = 0, Camera = 1 };

// The root of a drawn tree. Overlay canvases map world to screen pixels; camera
// canvases put their plane in front of a camera, so world units are the camera's.
// Root canvases draw by sort order, lowest first.
class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    Camera* camera = nullptr;
    int sortOrder = 0;

    // A canvas with no canvas above it.
    bool IsRoot() const;
    // Screen pixels to world and back for this canvas's space.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The canvas this object draws in (its nearest canvas ancestor's root).
    static Canvas* RootOf(const SceneObject& object);

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("renderMode", &T::renderMode).Field("camera", &T::camera).Field("sortOrder", &T::sortOrder);
    }
};

class World;
// Sizes and places every root canvas for the current screen.
void LayoutRootCanvases(World& world);

}  // namespace platform
