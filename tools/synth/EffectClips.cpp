#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// At 60 bpm a beat is a second, so these tables read in seconds.

const Clip kButton{
    .name = "button",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kBlip, 1.0, {{0, 0.06, "A5", 1.0, 2}}}},
};

const Clip kPop{
    .name = "pop",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kBubble, 1.0, {{0, 0.07, "C5", 1.0, 19}}}},
};

const Clip kTick{
    .name = "tick",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kClick, 1.0, {{0, 0.035, "E7"}}}},
};

const Clip kCling{
    .name = "cling",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kBell, 1.0, {{0, 0.4, "E6"}, {0.08, 0.5, "B6", 0.6}}}},
};

const Clip kWrong{
    .name = "wrong",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kHollow, 1.0, {{0, 0.16, "E4", 1.0, -1}, {0.2, 0.26, "C4", 1.0, -1}}}},
};

const Clip kMinigameEnd{
    .name = "minigame_end",
    .bpm = 60,
    .peakDbfs = -3,
    .tracks =
        {
            {&kBell, 1.0, {{0, 0.12, "C5"}, {0.12, 0.12, "E5"}, {0.24, 0.12, "G5"}, {0.36, 0.6, "C6"}}},
            {&kPluck, 0.4, {{0.36, 0.5, "C4 E4 G4"}}},
            {&kSoftBass, 0.6, {{0.36, 0.5, "C3"}}},
        },
};

// The living room.
// clang-format off

// A little song from the radio, C - F - G - C on a marimba over a soft bass: about three seconds.
const Clip kRadioTune{
    .name = "radio_tune",
    .bpm = 132,
    .peakDbfs = -6,
    .tracks = {
        {&kMallet, 1.0, {
            {0, 0.5, "E5"}, {0.5, 0.5, "G5"}, {1, 1, "C6"},
            {2, 0.5, "A5"}, {2.5, 0.5, "F5"}, {3, 1, "A5"},
            {4, 0.5, "G5"}, {4.5, 0.5, "B5"}, {5, 0.5, "D6"}, {5.5, 0.5, "B5"},
            {6, 1.5, "C6"},
        }},
        {&kPluck, 0.35, {{1, 0.5, "C4 E4 G4"}, {3, 0.5, "C4 F4 A4"}, {5, 0.5, "B3 D4 G4"}, {6.5, 0.5, "C4 E4 G4"}}},
        {&kSoftBass, 0.6, {{0, 1.8, "C3"}, {2, 1.8, "F2"}, {4, 1.8, "G2"}, {6, 1.4, "C3"}}},
    },
};

// The candles are all lit: a quick rising chime with a chord under its last note.
const Clip kParty{
    .name = "party",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {
        {&kBell, 1.0, {{0, 0.1, "G5"}, {0.1, 0.1, "C6"}, {0.2, 0.1, "E6"}, {0.3, 0.5, "G6"}}},
        {&kPluck, 0.45, {{0.3, 0.4, "C5 E5 G5"}}},
        {&kBubble, 0.5, {{0.05, 0.08, "C5", 1.0, 12}, {0.25, 0.08, "E5", 1.0, 12}}},
    },
};

// The third party: a bright call on the whistle over held chords.
const Clip kFanfare{
    .name = "fanfare",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {
        {&kWhistle, 1.0, {{0, 0.14, "G4"}, {0.16, 0.14, "C5"}, {0.32, 0.14, "E5"}, {0.48, 0.7, "G5"}}},
        {&kPluck, 0.4, {{0.48, 0.5, "C4 E4 G4"}, {0.9, 0.5, "C4 E4 G4 C5"}}},
        {&kSoftBass, 0.6, {{0.48, 0.8, "C3"}}},
    },
};

// An empty box wobbling: a hollow note that sags and comes back.
const Clip kWobble{
    .name = "wobble",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kHollow, 1.0, {{0, 0.14, "A4", 1.0, -3}, {0.16, 0.14, "F4", 1.0, 3}, {0.32, 0.18, "A4", 0.8, -2}}}},
};

// A plant growing: a bubble rising an octave and a small bell at the top.
const Clip kGrow{
    .name = "grow",
    .bpm = 60,
    .peakDbfs = -5,
    .tracks = {
        {&kBubble, 1.0, {{0, 0.3, "C5", 1.0, 12}}},
        {&kBell, 0.6, {{0.28, 0.3, "C7"}}},
    },
};

// clang-format on

// Whack-a-mole: a soft bonk on a hit, a low boing on the prickly one, a rising blip as the
// score floats up.
const Clip kMoleHit{
    .name = "mole_hit",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kClick, 0.7, {{0, 0.04, "G4"}}}, {&kBubble, 1.0, {{0, 0.1, "C5", 1.0, -7}}}},
};

const Clip kMoleOuch{
    .name = "mole_ouch",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kHollow, 1.0, {{0, 0.28, "A2", 1.0, 5}}}},
};

const Clip kScorePop{
    .name = "score_pop",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kBlip, 1.0, {{0, 0.08, "E5", 1.0, 12}}}},
};

// The menu's welcome: a bright rising figure on mallets over a bell and a soft bass.
const Clip kLogo{
    .name = "logo",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks =
        {
            {&kMallet, 1.0, {{0, 0.1, "G4"}, {0.1, 0.1, "C5"}, {0.2, 0.1, "E5"}, {0.3, 0.35, "G5"}}},
            {&kBell, 0.5, {{0.3, 0.5, "C6"}, {0.45, 0.5, "E6", 0.6}}},
            {&kSoftBass, 0.5, {{0, 0.5, "C3"}}},
        },
};

}  // namespace

std::vector<const Clip*> EffectClips() {
    return {&kButton,  &kPop,    &kTick, &kCling, &kWrong,   &kMinigameEnd, &kRadioTune, &kParty,
            &kFanfare, &kWobble, &kGrow, &kLogo,  &kMoleHit, &kMoleOuch,    &kScorePop};
}

}  // namespace synth
