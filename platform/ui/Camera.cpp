/*
 * Converts points between screen pixels and world units for an orthographic view. The screen's
 * centre maps to the camera's position, and both directions share UnitsPerPixel, so each undoes
 * the other; the camera's rotation plays no part.
 */
#include "platform/ui/Camera.h"

#include "platform/core/World.h"

namespace platform {

POSY_REGISTER_TYPE(Camera)

namespace {
Vec2 ScreenOf(const Component& c) {
    const World* w = c.GetWorld() ? c.GetWorld() : World::Current();
    return w ? w->ScreenSize() : Vec2{1280, 720};
}
}  // namespace

float Camera::UnitsPerPixel() const {
    const Vec2 screen = ScreenOf(*this);
    // Size 5 on a 720-pixel-high screen gives 10 / 720, about 0.0139 units per pixel; a screen
    // without height falls back to 1.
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

}  // namespace platform
