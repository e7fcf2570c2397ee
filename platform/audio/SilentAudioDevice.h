#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform {

// A device that sounds nothing and needs no SDL, for headless runs and tests:
// each play lasts its clip's length on the clock that Advance moves, so a source
// stops playing when its clip would have ended.
std::unique_ptr<AudioDevice> MakeSilentAudioDevice();

}  // namespace platform
