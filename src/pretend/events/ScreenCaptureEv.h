#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Takes a picture of the screen for the in-game gallery.
struct ScreenCaptureEv : BaseReceiverEv {};

}  // namespace quorvane::pretend
