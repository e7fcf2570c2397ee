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
class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    // Dispatches the events Input::BeginFrame applied this frame, in order.
    void Dispatch(const Input& input);

private:
    struct Press {
        Ref<SceneObject> hit;
        Ref<Component> up, click, beginDrag, drag, endDrag;
        Vec2 pressPosition;
        Vec2 position;
        bool dragging = false;
    };

    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event);
    static PointerEventData DataFor(int pointerId, const Press& press, Vec2 delta);

    World& world_;
    std::map<int, Press> presses_;  // by pointer id
};

}  // namespace platform
