#pragma once

#include "platform/math/Vector.h"

namespace platform {
class Input;
}

namespace posyvale {

// One pointer's touch as a script plays it, a frame at a time: down at `from` in its first
// frame, then `moveFrames` frames moving evenly to `to`, then up at `to` in frame `upFrame`.
struct ScriptGesture {
    int pointer = 0;
    platform::Vec2 from, to;
    long moveFrames = 0;
    long upFrame = 1;
    long frame = 0;

    // Plays this frame's part; true once the pointer is up.
    bool Play(platform::Input& input);
};

}  // namespace posyvale
