/*
 * Finds what lies under a screen point and converts between screen pixels and a rect transform's
 * space. HitTest orders the root canvases, brings the point into the space around each one, and
 * lets TopmostIn walk that canvas's tree until something catches it. ScreenPointToLocal and
 * ScreenBounds go through the root canvas in opposite directions, and ClipToScreen cuts a screen
 * box such as the one ScreenBounds returns. Nothing is cached, so a result describes the scene as
 * it stands at the call.
 */
#include "platform/input/HitTest.h"

#include <algorithm>
#include <limits>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace platform {

namespace {

bool StopsTouches(const SceneObject& object) {
    const auto groups = object.GetComponents<CanvasGroup>();
    return std::any_of(groups.begin(), groups.end(),
                       [](const CanvasGroup* g) { return g->Enabled() && !g->blocksRaycasts; });
}

bool Clips(const SceneObject& object) {
    const auto masks = object.GetComponents<Mask>();
    return std::any_of(masks.begin(), masks.end(), [](const Mask* m) { return m->Enabled(); });
}

// The graphic's alpha plays no part, so an invisible but enabled graphic can serve as a touch
// area.
bool CatchesTouches(const SceneObject& object) {
    const auto graphics = object.GetComponents<Graphic>();
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const Graphic* g) { return g->Enabled() && g->raycastTarget; });
}

// The point is carried down in each parent's local space, so every level is
// inverted once; a level scaled to nothing hides its whole subtree.
SceneObject* TopmostIn(SceneObject& object, Vec2 pointInParent) {
    if (!object.ActiveSelf() || object.IsDestroyed() || StopsTouches(object)) return nullptr;
    Affine toLocal;
    if (!object.Transform().LocalToParent().Invert(toLocal)) return nullptr;
    const Vec2 point = toLocal.Apply(pointInParent);
    const bool inside = object.Transform().LocalRect().Contains(point);
    // A point outside the rect ends the search only under an enabled mask; without one, children
    // that stick out of their parent can still be hit.
    if (!inside && Clips(object)) return nullptr;
    // The last child is drawn on top, so it is tried first, and the object itself comes after all
    // its children.
    for (size_t i = object.ChildCount(); i-- > 0;) {
        if (SceneObject* hit = TopmostIn(*object.Child(i), point)) return hit;
    }
    return inside && CatchesTouches(object) ? &object : nullptr;
}

// TopmostIn checks groups from the canvas's object downwards; this covers the ancestors that its
// walk never visits.
bool TouchesStoppedAbove(const SceneObject& object) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        if (StopsTouches(*o)) return true;
    }
    return false;
}

// Top first: higher sort order, then later in root and hierarchy order.
std::vector<Canvas*> RootCanvasesTopFirst(const World& world) {
    std::vector<Canvas*> canvases;
    for (SceneObject* root : world.Roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
            if (canvas->Enabled() && canvas->IsRoot()) canvases.push_back(canvas);
        }
    }
    // Reversing first makes the stable sort leave the later of two equal canvases in front. Orders
    // A 0, B 5, C 0 reverse to C, B, A and sort to B, C, A.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder > b->sortOrder; });
    return canvases;
}

}  // namespace

SceneObject* HitTest(World& world, Vec2 screen) {
    for (Canvas* canvas : RootCanvasesTopFirst(world)) {
        SceneObject& top = *canvas->Object();
        if (TouchesStoppedAbove(top)) continue;
        // The canvas may sit under a plain holder object: start in the holder's space.
        Vec2 point = canvas->ScreenToWorld(screen);
        // TopmostIn expects the point in the parent's space. A canvas object without a parent
        // takes the world point as it is.
        if (const RectTransform* holder = top.Transform().Parent()) {
            Affine toHolder;
            if (!holder->LocalToWorld().Invert(toHolder)) continue;
            point = toHolder.Apply(point);
        }
        if (SceneObject* hit = TopmostIn(top, point)) return hit;
    }
    return nullptr;
}

std::optional<Vec2> ScreenPointToLocal(const RectTransform& rect, Vec2 screen) {
    const Canvas* canvas = Canvas::RootOf(rect.Owner());
    const Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
    Affine toLocal;
    if (!rect.LocalToWorld().Invert(toLocal)) return std::nullopt;
    return toLocal.Apply(world);
}

// All corners are measured because a rotated rect can have its extremes at any of them. The box
// starts inverted, so the first corner sets both ends.
Rect ScreenBounds(const RectTransform& rect) {
    const Canvas* canvas = Canvas::RootOf(rect.Owner());
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec2 corner : rect.WorldCorners()) {
        const Vec2 screen = canvas ? canvas->WorldToScreen(corner) : corner;
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return Rect{low, high - low};
}

Rect ClipToScreen(Rect box, Vec2 screenSize) {
    const Vec2 low{std::clamp(box.min.x, 0.0f, screenSize.x), std::clamp(box.min.y, 0.0f, screenSize.y)};
    // Using low as the lower limit keeps the size from going negative. On a screen 1280 wide, a
    // box from 1300 to 1400 gets low 1280 and high 1280, so its width is 0.
    const Vec2 high{std::clamp(box.max().x, low.x, screenSize.x),
                    std::clamp(box.max().y, low.y, screenSize.y)};
    return Rect{low, high - low};
}

}  // namespace platform
