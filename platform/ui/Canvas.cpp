#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace platform {

POSY_REGISTER_TYPE(Camera)
POSY_REGISTER_TYPE(Canvas)
POSY_REGISTER_TYPE(CanvasScaler)

namespace {
Vec2 ScreenOf(const Component& c) {
    const World* w = c.GetWorld() ? c.GetWorld() : World::Current();
    return w ? w->ScreenSize() : Vec2{1280, 720};
}
}  // namespace

float Camera::UnitsPerPixel() const {
    const Vec2 screen = ScreenOf(*this);
    return screen.y > 0 ? 2.0f * orthographicSize / screen.y : 1.0f;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Transform().WorldPosition().xy() + (screen - ScreenOf(*this) * 0.5f) * UnitsPerPixel();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return (world - Transform().WorldPosition().xy()) / UnitsPerPixel() + ScreenOf(*this) * 0.5f;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return ScreenToWorld(Vec2::Scale(viewport, ScreenOf(*this)));
}

bool Canvas::IsRoot() const {
    for (SceneObject* o = Object()->Parent(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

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

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return scaleFactor;
    }
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blended in log space so that doubling either side weighs the same.
            const float w = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            return std::exp2((1.0f - w) * std::log2(sx) + w * std::log2(sy));
        }
    }
    return 1.0f;
}

void LayoutRootCanvases(World& world) {
    const Vec2 screen = world.ScreenSize();
    for (SceneObject* root : world.Roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) {
            if (!canvas->IsRoot()) continue;
            const auto* scaler = canvas->Object()->GetComponent<CanvasScaler>();
            const float scale = std::max(scaler ? scaler->ScaleFor(screen) : 1.0f, 1e-6f);
            RectTransform& t = canvas->Transform();
            t.anchorMin = t.anchorMax = {0.5f, 0.5f};
            t.pivot = {0.5f, 0.5f};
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
            t.SetLossyScale({scale * unit, scale * unit});
            t.SetWorldRotation(0.0f);
            t.SetWorldPosition(Vec3(centre, t.WorldPosition().z));
        }
    }
}

}  // namespace platform
