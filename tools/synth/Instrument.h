#pragma once

#include <vector>

#include "tools/synth/Envelope.h"

namespace synth {

// One sine component of a tone: its frequency as a multiple of the note's,
// and its loudness relative to the others.
struct Partial {
    double ratio;
    double amplitude;
};

// An additive tone: a sum of partials (and, for a noise voice, filtered noise) shaped by one envelope.
struct Instrument {
    std::vector<Partial> partials;
    Envelope envelope;
    // Per second and per unit of ratio above the first partial: upper partials
    // fade first, as on a struck bar or a plucked string.
    double brightnessDecay = 0.0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    // White noise beside the partials, low-passed at the note's frequency, so the note's pitch
    // and glide colour it: rustles, swipes and scanner hiss.
    double noise = 0.0;
};

}  // namespace synth
