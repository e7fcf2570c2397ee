#pragma once

#include <vector>

#include "tools/synth/Clip.h"

namespace synth {

// Short effects: taps, pops, rewards and the end of a minigame.
std::vector<const Clip*> EffectClips();

// The supermarket's effects: the store, the register, the scanner, the bags and the shelves.
std::vector<const Clip*> SupermarketClips();

// The garden's: bites, a shaken tree, leaves, water, a broom, soap bubbles and stars.
std::vector<const Clip*> GardenClips();

// The toy room's: a block, a horn, a train, a bell, a wind-up key, a spring, and its tune.
std::vector<const Clip*> ToyRoomClips();
// The art room's and the album's: a shutter, a stamp, a crayon's scribble and the bin.
std::vector<const Clip*> ArtClips();

// The diving game's: the swimmer's stroke.
std::vector<const Clip*> DivingClips();
// The dress-up and car scenes: parts changing, the roster, its popups and the showroom's horn.
std::vector<const Clip*> DressUpClips();

// The dance game's: its minute-long track, the pad's four notes, a miss and a life shown.
std::vector<const Clip*> DanceClips();

// Background music loops.
std::vector<const Clip*> MusicClips();

}  // namespace synth
