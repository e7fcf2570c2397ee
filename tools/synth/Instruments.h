#pragma once

#include "tools/synth/Instrument.h"

// The voices the clips are played on. Soft, rounded tones: few and weak upper
// partials, attacks no shorter than kMinAttackSeconds.
namespace synth::instruments {

// Short soft "boop" for buttons.
inline const Instrument kBlip{
    .partials = {{1, 1.0}, {2, 0.2}},
    .envelope = {.attack = 0.005, .decay = 0.05, .sustain = 0.0, .release = 0.03},
};

// A pure sine, for bubble pops that glide in pitch.
inline const Instrument kBubble{
    .partials = {{1, 1.0}},
    .envelope = {.attack = 0.005, .decay = 0.04, .sustain = 0.0, .release = 0.03},
};

// A tiny wooden tick.
inline const Instrument kClick{
    .partials = {{1, 1.0}, {2.7, 0.3}},
    .envelope = {.attack = 0.005, .decay = 0.015, .sustain = 0.0, .release = 0.02},
    .brightnessDecay = 20.0,
};

// A small bell: inharmonic partials that ring and fade from the top down.
inline const Instrument kBell{
    .partials = {{1, 1.0}, {2.76, 0.45}, {5.4, 0.2}, {8.93, 0.08}},
    .envelope = {.attack = 0.005, .decay = 0.35, .sustain = 0.0, .release = 0.3},
    .brightnessDecay = 3.0,
};

// A muted, hollow tone (odd partials only) for a gentle "not quite".
inline const Instrument kHollow{
    .partials = {{1, 1.0}, {3, 0.22}, {5, 0.08}},
    .envelope = {.attack = 0.012, .decay = 0.2, .sustain = 0.6, .release = 0.08},
};

// A marimba-like struck bar for melodies.
inline const Instrument kMallet{
    .partials = {{1, 1.0}, {4, 0.22}, {10, 0.05}},
    .envelope = {.attack = 0.005, .decay = 0.35, .sustain = 0.0, .release = 0.08},
    .brightnessDecay = 4.0,
};

// A breathy whistle with a little vibrato for melodies.
inline const Instrument kWhistle{
    .partials = {{1, 1.0}, {2, 0.18}, {3, 0.05}},
    .envelope = {.attack = 0.03, .decay = 0.2, .sustain = 0.75, .release = 0.1},
    .vibratoHz = 5.5,
    .vibratoCents = 7.0,
};

// A round, soft bass.
inline const Instrument kSoftBass{
    .partials = {{1, 1.0}, {2, 0.3}, {3, 0.08}},
    .envelope = {.attack = 0.015, .decay = 0.25, .sustain = 0.6, .release = 0.1},
};

// A light pluck for off-beat chords.
inline const Instrument kPluck{
    .partials = {{1, 1.0}, {2, 0.5}, {3, 0.25}, {4, 0.12}},
    .envelope = {.attack = 0.005, .decay = 0.18, .sustain = 0.0, .release = 0.06},
    .brightnessDecay = 6.0,
};

// Soft filtered noise: paper rustling, a card swiped, a bag filled.
inline const Instrument kRustle{
    .partials = {},
    .envelope = {.attack = 0.01, .decay = 0.08, .sustain = 0.5, .release = 0.06},
    .noise = 1.0,
};

// A buzzy square-ish beep for the scanner and the register.
inline const Instrument kBeep{
    .partials = {{1, 1.0}, {3, 0.3}, {5, 0.12}},
    .envelope = {.attack = 0.005, .decay = 0.1, .sustain = 0.8, .release = 0.03},
};

}  // namespace synth::instruments
