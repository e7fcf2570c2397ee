#pragma once

namespace platform {
class Input;
}
namespace quorvane::core {
class QrvEngine;
}

namespace tumblewick::posyvale {

// Escape on a keyboard, or the back key of an Android device, went down this frame.
bool BackKeyWentDown(const platform::Input& input);

// The back key as a scene's way back hears it: true when it went down this frame and nothing
// above the scene took it. While the grown-ups' gate is asking, the key closes the gate instead.
bool TakeBackKey(const platform::Input& input, const quorvane::core::QrvEngine* engine);

}  // namespace tumblewick::posyvale
