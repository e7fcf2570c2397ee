/*
 * Holds seven short sounds as constant tables, and GardenClips hands out pointers to them. Each
 * note row gives start, length, pitches, velocity and glide in semitones. Velocity is multiplied
 * by the track's gain, and both only set the balance inside a clip, because Render scales the
 * finished mix to peakDbfs.
 */
#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// At 60 bpm a beat is a second, so these tables read in seconds. Bites, the shaken tree, the
// leaves, water and the broom are noise (kRustle) with a touch of tone; bubbles and stars ring.

const Clip kMunch{
    .name = "munch",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks =
        {
            {&kRustle,
             1.0,
             {{0, 0.06, "A4", 1.0, -5}, {0.2, 0.06, "G4", 0.9, -5}, {0.4, 0.06, "A4", 0.8, -5}}},
            {&kClick, 0.6, {{0, 0.03, "C4"}, {0.2, 0.03, "B3"}, {0.4, 0.03, "C4"}}},
        },
};

// Each burst is held 0.04 s and takes 0.06 s to release, so it still sounds when the next one
// starts 0.06 s after it.
const Clip kShake{
    .name = "shake",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kRustle,
                1.0,
                {{0, 0.04, "E7", 0.6},
                 {0.06, 0.04, "G7", 0.8},
                 {0.12, 0.04, "D7", 0.7},
                 {0.18, 0.04, "A7", 0.9},
                 {0.24, 0.04, "E7", 0.7},
                 {0.3, 0.04, "G7", 0.6},
                 {0.36, 0.04, "C7", 0.5}}}},
};

// A clip called kRustle would hide the instrument of that name in this namespace, and &kRustle in
// the tracks would no longer compile.
const Clip kRustleClip{
    .name = "rustle",
    .bpm = 60,
    .peakDbfs = -9,
    .tracks = {{&kRustle, 1.0, {{0, 0.3, "C7", 0.7, -7}, {0.25, 0.25, "F7", 0.5, -5}}}},
};

const Clip kSplash{
    .name = "splash",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks =
        {
            {&kRustle, 0.8, {{0, 0.18, "C7", 1.0, -12}}},
            {&kBubble,
             0.7,
             {{0.02, 0.06, "C6", 1.0, -12}, {0.06, 0.07, "G5", 0.8, -10}, {0.11, 0.06, "E6", 0.7, -14}}},
        },
};

const Clip kSweep{
    .name = "sweep",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kRustle, 1.0, {{0, 0.2, "G6", 0.8, 7}, {0.3, 0.2, "G6", 0.6, 7}}}},
};

// The first bubble has died away at 0.13 s, its 0.1 s plus a 0.03 s release, just before the
// second starts at 0.14.
const Clip kBubbleClip{
    .name = "bubble",
    .bpm = 60,
    .peakDbfs = -5,
    .tracks = {{&kBubble, 1.0, {{0, 0.1, "C5", 1.0, 12}, {0.14, 0.08, "G5", 0.6, 10}}}},
};

const Clip kTwinkle{
    .name = "twinkle",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kBell, 1.0, {{0, 0.15, "E7", 0.6}, {0.1, 0.15, "B6", 0.5}, {0.2, 0.3, "G#7", 0.4}}}},
};

}  // namespace

std::vector<const Clip*> GardenClips() {
    return {&kMunch, &kShake, &kRustleClip, &kSplash, &kSweep, &kBubbleClip, &kTwinkle};
}

}  // namespace synth
