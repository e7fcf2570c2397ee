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

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// How many screen pixels one canvas unit takes on the root canvas.
class CanvasScaler : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize

    float ScaleFor(Vec2 screen) const;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("scaleMode", &T::scaleMode)
            .Field("referenceResolution", &T::referenceResolution)
            .Field("screenMatchMode", &T::screenMatchMode)
            .Field("matchWidthOrHeight", &T::matchWidthOrHeight)
            .Field("scaleFactor", &T::scaleFactor);
    }
};

class World;
// Sizes and places every root canvas for the current screen.
void LayoutRootCanvases(World& world);

}  // namespace platform
