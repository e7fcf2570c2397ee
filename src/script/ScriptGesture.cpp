/*
 * Plays one touch through the input a frame per call, counting the calls in `frame`.
 */
#include "src/script/ScriptGesture.h"

#include "platform/input/Input.h"

namespace posyvale {

bool ScriptGesture::Play(platform::Input& input) {
    const long now = frame++;
    if (now == 0) {
        input.PointerDown(pointer, from);
    } else if (now <= moveFrames) {
        // Here `now` is at least 1, so moveFrames cannot be zero.
        const float t = static_cast<float>(now) / static_cast<float>(moveFrames);
        input.PointerMove(pointer, platform::Vec2::Lerp(from, to, t));
    }
    if (now < upFrame) return false;
    input.PointerUp(pointer, to);
    return true;
}

}  // namespace posyvale
