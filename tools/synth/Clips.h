#pragma once

#include <vector>

#include "tools/synth/Clip.h"

namespace synth {

// Short effects: taps, pops, rewards and the end of a minigame.
std::vector<const Clip*> EffectClips();

// Background music loops.
std::vector<const Clip*> MusicClips();

}  // namespace synth
