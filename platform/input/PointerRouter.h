#pragma once

#include <map>

#include "platform/core/Ref.h"
#include "platform/input/HitTest.h"
#include "platform/input/PointerEvents.h"

namespace platform {

class Component;
class Input;
struct PointerEvent;
class World;

// Turns a frame's pointer events into notifications of the elements under them.
// Each kind goes to the nearest enabled handler of that kind, from the object hit
// up through its ancestors. Everything a press leads to (up, drags, click) goes
// to handlers found from the object it went down on, even when the finger moves
// away; a click also needs the release to land on the same click handler. On
// release: up, then click, then drag end. Handlers destroyed, disabled or
// deactivated meanwhile get nothing more.
//
// Made for small hands (docs/input.md):
// - each pointer drives its own handlers: a handler another live press holds is
//   left out of a new press, which can neither steal nor end that press's drag;
// - kPalmTouches touches landing within kPalmWindowSeconds are a palm: each gets
//   nothing more until it lifts; those already notified get a cancelled up (and
//   drag end) at once, and no click;
// - a touch beginning in the edge band does not drag an object smaller than
//   kLargeDragAreaFraction of the screen (it still presses and taps); a point off the
//   screen, which only a script can touch, is not in the band.
// Touch times come from RealtimeSinceStartup(), read once per Dispatch.
class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    // Dispatches the events Input::BeginFrame applied this frame, in order.
    void Dispatch(const Input& input);

private:
    struct Press {
        Ref<SceneObject> hit;
        Ref<Component> down, up, click, beginDrag, drag, endDrag;
        Vec2 pressPosition;
        Vec2 position;
        double downTime = 0.0;
        bool dragging = false;
        bool palm = false;  // ignored until lifted

        bool Holds(const Ref<Component>& handler) const;
    };

    void Down(const PointerEvent& event, double now);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event);
    // The live presses that landed within the palm window, the new one included, become a palm.
    void DetectPalm(int pointerId, double now);
    // A handler of another live press is not this press's.
    void LeaveOutHeldHandlers(int pointerId, Press& press) const;
    // The edge band drags only large objects.
    void KeepEdgeFromDraggingSmallObjects(Press& press) const;
    bool InEdgeBand(Vec2 screen) const;
    bool IsLarge(const Component& handler) const;
    static PointerEventData DataFor(int pointerId, const Press& press, Vec2 delta);

    World& world_;
    std::map<int, Press> presses_;  // by pointer id
};

}  // namespace platform
