#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// At 60 bpm a beat is a second, so the effects read in seconds: a wooden block set down, a horn, a
// toy train's whistle, the bell, a wind-up key and a spring.

const Clip kBlock{
    .name = "block",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kClick, 1.0, {{0, 0.04, "G3"}}}, {&kMallet, 0.5, {{0, 0.08, "D4", 0.8}}}},
};

const Clip kHonk{
    .name = "honk",
    .bpm = 60,
    .peakDbfs = -9,
    .tracks = {{&kHollow, 1.0, {{0, 0.18, "A3 C#4"}, {0.25, 0.3, "A3 C#4"}}}},
};

const Clip kChoo{
    .name = "choo",
    .bpm = 60,
    .peakDbfs = -9,
    .tracks =
        {
            {&kWhistle, 0.8, {{0, 0.25, "E5 G#5", 0.9}, {0.32, 0.35, "E5 G#5", 0.8, -1}}},
            {&kRustle, 0.5, {{0, 0.2, "C6", 0.5}, {0.32, 0.25, "C6", 0.4}}},
        },
};

const Clip kDing{
    .name = "ding",
    .bpm = 60,
    .peakDbfs = -7,
    .tracks = {{&kBell, 1.0, {{0, 0.4, "A5"}}}},
};

const Clip kWhirr{
    .name = "whirr",
    .bpm = 60,
    .peakDbfs = -9,
    .tracks =
        {
            {&kClick,
             1.0,
             {{0, 0.03, "C5"},
              {0.08, 0.03, "D5"},
              {0.16, 0.03, "C5"},
              {0.24, 0.03, "D5"},
              {0.32, 0.03, "E5"}}},
            {&kRustle, 0.4, {{0, 0.4, "A6", 0.5, 5}}},
        },
};

const Clip kBoing{
    .name = "boing",
    .bpm = 60,
    .peakDbfs = -7,
    .tracks = {{&kBubble, 1.0, {{0, 0.3, "C4", 1.0, 12}, {0.3, 0.15, "G4", 0.5, -5}}}},
};

// The room's tune: a music box over a soft bass, F - Dm - Bb - C in three-four.
// The notes are laid out a bar to a line, which the formatter would undo.
// clang-format off
const Clip kToyRoomMusic{
    .name = "bg_toyroom",
    .bpm = 108,
    .peakDbfs = -10,
    .tracks = {
        {&kBell, 0.8, {
            {0, 1, "C6"}, {1, 1, "A5"}, {2, 1, "F5"},
            {3, 1, "D6"}, {4, 1, "A5"}, {5, 1, "F5"},
            {6, 1, "D6"}, {7, 1, "Bb5"}, {8, 1, "F5"},
            {9, 1, "C6"}, {10, 1, "G5"}, {11, 1, "E5"},
            {12, 1, "C6"}, {13, 1, "A5"}, {14, 1, "F5"},
            {15, 1, "F6"}, {16, 1, "D6"}, {17, 1, "A5"},
            {18, 1, "D6"}, {19, 1, "Bb5"}, {20, 1, "G5"},
            {21, 1.5, "E5"}, {22.5, 0.5, "G5"},
        }},
        {&kSoftBass, 0.6, {
            {0, 2.6, "F2"}, {3, 2.6, "D2"}, {6, 2.6, "Bb2"}, {9, 2.6, "C3"},
            {12, 2.6, "F2"}, {15, 2.6, "D2"}, {18, 2.6, "Bb2"}, {21, 2.2, "C3"},
        }},
    },
    .loopBeats = 24,
};
// clang-format on

}  // namespace

std::vector<const Clip*> ToyRoomClips() {
    return {&kBlock, &kHonk, &kChoo, &kDing, &kWhirr, &kBoing, &kToyRoomMusic};
}

}  // namespace synth
