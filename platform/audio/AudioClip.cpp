/*
 * Frees the mixer's samples together with the clip; a length-only clip passes null, which
 * Mix_FreeChunk ignores.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace platform {

AudioClip::AudioClip(std::string name, float lengthSeconds, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(lengthSeconds), chunk_(chunk) {}

AudioClip::~AudioClip() {
    Mix_FreeChunk(chunk_);
}

}  // namespace platform
