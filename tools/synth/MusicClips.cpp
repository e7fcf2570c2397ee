#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// Every loop is a melody over a bass on beats 1 and 3 and a light chord on
// beats 2 and 4. Each one leaves a short breath at its end for the last notes
// to die away in, so it loops without a seam.
// The notes are laid out a bar to a line, which the formatter would undo.
// clang-format off

// C - Am - F - G, on a marimba: calm, for the menus.
const Clip kMenuMusic{
    .name = "bg_kids_menu",
    .bpm = 96,
    .peakDbfs = -10,
    .tracks = {
        {&kMallet, 1.0, {
            {0, 1, "G4"}, {1, 1, "C5"}, {2, 1, "E5"}, {3, 1, "G5"},
            {4, 1.5, "A5"}, {5.5, 0.5, "G5"}, {6, 1, "E5"}, {7, 1, "C5"},
            {8, 1, "F5"}, {9, 1, "A5"}, {10, 1, "G5"}, {11, 1, "F5"},
            {12, 0.5, "E5"}, {12.5, 0.5, "F5"}, {13, 0.5, "E5"}, {13.5, 0.5, "D5"}, {14, 1, "B4"}, {15, 0.5, "G4"},
        }},
        {&kSoftBass, 0.7, {
            {0, 1.8, "C3"}, {2, 1.8, "G2"},
            {4, 1.8, "A2"}, {6, 1.8, "E2"},
            {8, 1.8, "F2"}, {10, 1.8, "C3"},
            {12, 1.8, "G2"}, {14, 1.4, "D3"},
        }},
        {&kPluck, 0.3, {
            {1, 0.5, "C4 E4 G4"}, {3, 0.5, "C4 E4 G4"},
            {5, 0.5, "C4 E4 A4"}, {7, 0.5, "C4 E4 A4"},
            {9, 0.5, "C4 F4 A4"}, {11, 0.5, "C4 F4 A4"},
            {13, 0.5, "B3 D4 G4"}, {15, 0.5, "B3 D4 G4"},
        }},
    },
    .loopBeats = 16,
};

// G - D - Em - C - G - D - C D - G, on a whistle: brisker, for play.
const Clip kGameplayMusic{
    .name = "bg_kids_gameplay",
    .bpm = 128,
    .peakDbfs = -10,
    .tracks = {
        {&kWhistle, 1.0, {
            {0, 0.5, "B4"}, {0.5, 0.5, "D5"}, {1, 1, "G5"}, {2, 0.5, "F#5"}, {2.5, 0.5, "E5"}, {3, 1, "D5"},
            {4, 0.5, "A4"}, {4.5, 0.5, "D5"}, {5, 1, "F#5"}, {6, 0.5, "E5"}, {6.5, 0.5, "D5"}, {7, 1, "A4"},
            {8, 0.5, "G4"}, {8.5, 0.5, "B4"}, {9, 1, "E5"}, {10, 0.5, "D5"}, {10.5, 0.5, "B4"}, {11, 1, "G4"},
            {12, 1.5, "E5"}, {13.5, 0.5, "D5"}, {14, 1, "C5"}, {15, 1, "B4"},
            {16, 0.5, "B4"}, {16.5, 0.5, "D5"}, {17, 1, "G5"}, {18, 0.5, "A5"}, {18.5, 0.5, "B5"}, {19, 1, "G5"},
            {20, 1, "F#5"}, {21, 1, "A5"}, {22, 1.5, "D5"}, {23.5, 0.5, "E5"},
            {24, 0.5, "E5"}, {24.5, 0.5, "G5"}, {25, 1, "E5"}, {26, 0.5, "F#5"}, {26.5, 0.5, "A5"}, {27, 1, "F#5"},
            {28, 2.5, "G5"}, {31, 0.4, "D5"},
        }},
        {&kSoftBass, 0.7, {
            {0, 1.8, "G2"}, {2, 1.8, "D3"},
            {4, 1.8, "D2"}, {6, 1.8, "A2"},
            {8, 1.8, "E2"}, {10, 1.8, "B2"},
            {12, 1.8, "C3"}, {14, 1.8, "G2"},
            {16, 1.8, "G2"}, {18, 1.8, "D3"},
            {20, 1.8, "D2"}, {22, 1.8, "A2"},
            {24, 1.8, "C3"}, {26, 1.8, "D3"},
            {28, 1.8, "G2"}, {30, 1.4, "G2"},
        }},
        {&kPluck, 0.3, {
            {1, 0.5, "B3 D4 G4"}, {3, 0.5, "B3 D4 G4"},
            {5, 0.5, "A3 D4 F#4"}, {7, 0.5, "A3 D4 F#4"},
            {9, 0.5, "B3 E4 G4"}, {11, 0.5, "B3 E4 G4"},
            {13, 0.5, "C4 E4 G4"}, {15, 0.5, "C4 E4 G4"},
            {17, 0.5, "B3 D4 G4"}, {19, 0.5, "B3 D4 G4"},
            {21, 0.5, "A3 D4 F#4"}, {23, 0.5, "A3 D4 F#4"},
            {25, 0.5, "C4 E4 G4"}, {27, 0.5, "A3 D4 F#4"},
            {29, 0.5, "B3 D4 G4"}, {31, 0.5, "B3 D4 G4"},
        }},
    },
    .loopBeats = 32,
};

// clang-format on

}  // namespace

std::vector<const Clip*> MusicClips() {
    return {&kMenuMusic, &kGameplayMusic};
}

}  // namespace synth
