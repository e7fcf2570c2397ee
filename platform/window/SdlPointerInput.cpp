/*
 * Turns SDL's mouse and finger events into pointer calls on the input, with positions converted to
 * drawable pixels. The mouse is followed only between a left press and its release, and a finger
 * only while FingerIds knows it. So a move or release reaches the input only after a press that
 * went through here.
 */
#include "platform/window/SdlPointerInput.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace platform {

namespace {
Vec2 FromWindow(int x, int y, const PointerSpace& space) {
    return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, space.windowSize,
                          space.drawableSize);
}
Vec2 FromTouch(const SDL_TouchFingerEvent& e, const PointerSpace& space) {
    return TouchToScreen({e.x, e.y}, space.drawableSize);
}
}  // namespace

void SdlPointerInput::Handle(const SDL_Event& e, const PointerSpace& space, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            mouseDown_ = true;
            input.PointerDown(kMousePointer, FromWindow(e.button.x, e.button.y, space));
            return;
        case SDL_MOUSEMOTION:
            // Hovering is not reported: without the left button held, a move has no press to
            // belong to.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
            input.PointerMove(kMousePointer, FromWindow(e.motion.x, e.motion.y, space));
            return;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not seen here is dropped, so the input gets no unmatched
            // PointerUp.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return;
            mouseDown_ = false;
            input.PointerUp(kMousePointer, FromWindow(e.button.x, e.button.y, space));
            return;
        case SDL_FINGERDOWN:
            input.PointerDown(fingers_.Press(e.tfinger.fingerId), FromTouch(e.tfinger, space));
            return;
        case SDL_FINGERMOTION:
            // Find gives -1 for a finger that never went down here, and its event is ignored.
            if (const int id = fingers_.Find(e.tfinger.fingerId); id >= 0) {
                input.PointerMove(id, FromTouch(e.tfinger, space));
            }
            return;
        case SDL_FINGERUP:
            if (const int id = fingers_.Find(e.tfinger.fingerId); id >= 0) {
                input.PointerUp(id, FromTouch(e.tfinger, space));
                // The id is freed after PointerUp has used it; the next new finger may then take
                // it.
                fingers_.Release(e.tfinger.fingerId);
            }
            return;
        default:
            return;
    }
}

}  // namespace platform
