#pragma once

#include <optional>

#include "platform/math/Vector.h"

namespace platform {

class RectTransform;
class SceneObject;
class World;

// The topmost touch target under a screen point (pixels, y up), or nullptr.
// Root canvases are searched from the highest sort order down (equal orders: the
// later one first), each in reverse drawing order. A target is an object with an
// enabled graphic whose raycastTarget is set, active, inside every enabled mask
// above it and not under a canvas group that stops touches. Alpha does not matter.
SceneObject* HitTest(World& world, Vec2 screen);

// A screen point in a rect transform's local space (the space of its LocalRect()),
// through its root canvas and that canvas's camera. None when the rect is scaled to nothing.
std::optional<Vec2> ScreenPointToLocal(const RectTransform& rect, Vec2 screen);

// The screen-pixel box (y up) around a rect transform's corners, through its root canvas.
Rect ScreenBounds(const RectTransform& rect);
// The part of a screen box that lies on a screen of that size; of size zero when none does.
Rect ClipToScreen(Rect box, Vec2 screenSize);

}  // namespace platform
