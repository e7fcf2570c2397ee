#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform {

// The sound card through SDL_mixer: 44.1 kHz stereo, 1024-frame buffers, one
// mixer channel per audio source. Only one may be open at a time. None (logged)
// when SDL cannot open audio output.
std::unique_ptr<AudioDevice> OpenMixerAudioDevice();

// The mixer device, or a silent one (logged) on a machine that cannot sound.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace platform
