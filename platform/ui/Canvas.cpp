/*
 * Fits root canvases to the screen and converts points between screen and canvas space. Layout
 * divides the screen by the scale to get a canvas's size and applies the same scale to its
 * transform, so the canvas covers the screen again. Camera mode without a camera set behaves like
 * an overlay, where world units are pixels.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {

POSY_REGISTER_TYPE(Canvas)

bool Canvas::IsRoot() const {
    for (SceneObject* o = Object()->Parent(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

// Keeps climbing after the first canvas found, so the topmost one wins; null when there is none on
// the object or above it.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    return renderMode == CanvasRenderMode::Camera && camera ? camera->ScreenToWorld(screen) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    return renderMode == CanvasRenderMode::Camera && camera ? camera->WorldToScreen(world) : world;
}

void LayoutRootCanvases(World& world) {
    const Vec2 screen = world.ScreenSize();
    for (SceneObject* root : world.Roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) {
            if (!canvas->IsRoot()) continue;
            const auto* scaler = canvas->Object()->GetComponent<CanvasScaler>();
            // The floor keeps the division below finite when a scaler yields 0.
            const float scale = std::max(scaler ? scaler->ScaleFor(screen) : 1.0f, 1e-6f);
            RectTransform& t = canvas->Transform();
            t.anchorMin = t.anchorMax = {0.5f, 0.5f};
            t.pivot = {0.5f, 0.5f};
            // A 1920x1080 screen at scale 1.5 gives a canvas of 1280x720 units.
            t.sizeDelta = screen / scale;
            Vec2 centre = screen * 0.5f;
            float unit = 1.0f;
            if (canvas->renderMode == CanvasRenderMode::Camera && canvas->camera) {
                centre = canvas->camera->Transform().WorldPosition().xy();
                unit = canvas->camera->UnitsPerPixel();
            }
            // Root canvases may sit under a plain holder (the engine object): place them in world space,
            // whatever the holder's own placement.
            t.localScale.z = 1.0f;
            // The unit factor turns pixels into the camera's world units; it stays 1 for overlays.
            t.SetLossyScale({scale * unit, scale * unit});
            t.SetWorldRotation(0.0f);
            // Only x and y are set; the canvas keeps its own depth.
            t.SetWorldPosition(Vec3(centre, t.WorldPosition().z));
        }
    }
}

}  // namespace platform
