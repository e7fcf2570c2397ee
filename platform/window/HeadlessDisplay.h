#pragma once

#include <memory>

#include "platform/window/Display.h"

namespace platform {

// Frames drawn by SDL's software renderer into an offscreen picture: no screen,
// no video driver, no events. Tests and scripts feed the input themselves.
// None (logged) when the picture cannot be made.
std::unique_ptr<Display> OpenHeadlessDisplay(int width, int height);

}  // namespace platform
