#pragma once

#include "platform/math/Vector.h"
#include "platform/window/PointerMapping.h"

union SDL_Event;

namespace platform {

class Input;

// Where SDL's pointer coordinates land: the window in its units, and the drawable in pixels.
struct PointerSpace {
    Vec2 windowSize;
    Vec2 drawableSize;
};

// SDL's mouse and finger events as pointers of the input: the left mouse button is
// pointer 0 and each finger a pointer of its own from 1 up (FingerIds). The mouse events SDL
// makes up from touches (SDL_TOUCH_MOUSEID) are dropped, so a touch is never also the mouse,
// whatever the hints say.
class SdlPointerInput {
public:
    static constexpr int kMousePointer = 0;

    // Events other than the mouse's and the fingers' are ignored.
    void Handle(const SDL_Event& e, const PointerSpace& space, Input& input);

private:
    FingerIds fingers_;
    bool mouseDown_ = false;
};

}  // namespace platform
