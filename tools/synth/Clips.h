#pragma once

#include <vector>

#include "tools/synth/Clip.h"

namespace synth {

// Short effects: taps, pops, rewards and the end of a minigame.
std::vector<const Clip*> EffectClips();

// The supermarket's effects: the store, the register, the scanner, the bags and the shelves.
std::vector<const Clip*> SupermarketClips();

// Background music loops.
std::vector<const Clip*> MusicClips();

}  // namespace synth
