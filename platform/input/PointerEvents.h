#pragma once

#include "platform/math/Vector.h"

namespace platform {

class SceneObject;

// One pointer notification, in screen pixels with y up from the bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since the previous notification
    Vec2 pressPosition;  // where it went down
    bool dragging = false;
    SceneObject* pressed = nullptr;  // the touch target the press went down on, if any
    // Set on the up and drag end that close a press taken for part of a palm: no click follows,
    // and a drop should not count.
    bool cancelled = false;
};

// Handlers are interfaces of components; a notification goes to the nearest
// object, from the one hit up through its ancestors, that handles its kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// The platform's own movement before a press becomes a drag.
inline constexpr float kDragThresholdPixels = 10.0f;

// A palm: this many touches landing within the window are one hand laid on the screen.
inline constexpr int kPalmTouches = 3;
inline constexpr double kPalmWindowSeconds = 0.1;
// A touch beginning this close to an edge, as a fraction of the screen's width (left and
// right) or height (top and bottom), is taken for a hand holding the device: it drags only
// large objects.
inline constexpr float kEdgeBandFraction = 0.02f;
// A dragged object is large when the part of its rect on screen covers at least this fraction
// of the screen's area (a scrolling background); smaller ones are not dragged from the edge band.
inline constexpr float kLargeDragAreaFraction = 0.25f;

}  // namespace platform
