#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

constexpr double kDanceBpm = 120;
// A minute at 120 beats a minute: seven rounds of the 16-beat phrase and an 8-beat close.
constexpr int kDanceRounds = 7;
constexpr double kPhraseBeats = 16;

// C - Am - F - G, two beats a chord: the phrase of the dance track.
// clang-format off
const std::vector<Note> kDanceMelody{
    {0, 0.5, "E5"}, {0.5, 0.5, "G5"}, {1, 0.5, "C6"}, {1.5, 0.5, "G5"},
    {2, 0.5, "E5"}, {2.5, 0.5, "G5"}, {3, 1, "A5"},
    {4, 0.5, "C5"}, {4.5, 0.5, "E5"}, {5, 0.5, "A5"}, {5.5, 0.5, "E5"},
    {6, 0.5, "C5"}, {6.5, 0.5, "E5"}, {7, 1, "G5"},
    {8, 0.5, "A4"}, {8.5, 0.5, "C5"}, {9, 0.5, "F5"}, {9.5, 0.5, "C5"},
    {10, 0.5, "A4"}, {10.5, 0.5, "C5"}, {11, 1, "E5"},
    {12, 0.5, "B4"}, {12.5, 0.5, "D5"}, {13, 0.5, "G5"}, {13.5, 0.5, "D5"},
    {14, 0.5, "B4"}, {14.5, 0.5, "D5"}, {15, 1, "F5"},
};
const std::vector<Note> kDanceBass{
    {0, 0.8, "C3"}, {1, 0.8, "C3"}, {2, 0.8, "G2"}, {3, 0.8, "C3"},
    {4, 0.8, "A2"}, {5, 0.8, "A2"}, {6, 0.8, "E2"}, {7, 0.8, "A2"},
    {8, 0.8, "F2"}, {9, 0.8, "F2"}, {10, 0.8, "C3"}, {11, 0.8, "F2"},
    {12, 0.8, "G2"}, {13, 0.8, "G2"}, {14, 0.8, "D3"}, {15, 0.8, "G2"},
};
const std::vector<Note> kDanceChords{
    {0.5, 0.3, "C4 E4 G4"}, {1.5, 0.3, "C4 E4 G4"}, {2.5, 0.3, "C4 E4 G4"}, {3.5, 0.3, "C4 E4 G4"},
    {4.5, 0.3, "C4 E4 A4"}, {5.5, 0.3, "C4 E4 A4"}, {6.5, 0.3, "C4 E4 A4"}, {7.5, 0.3, "C4 E4 A4"},
    {8.5, 0.3, "C4 F4 A4"}, {9.5, 0.3, "C4 F4 A4"}, {10.5, 0.3, "C4 F4 A4"}, {11.5, 0.3, "C4 F4 A4"},
    {12.5, 0.3, "B3 D4 G4"}, {13.5, 0.3, "B3 D4 G4"}, {14.5, 0.3, "B3 D4 G4"}, {15.5, 0.3, "B3 D4 G4"},
};
// The close: up the C chord and onto it, held.
const std::vector<Note> kDanceCloseMelody{
    {0, 0.5, "C5"}, {0.5, 0.5, "E5"}, {1, 0.5, "G5"}, {1.5, 0.5, "E5"},
    {2, 0.5, "G5"}, {2.5, 0.5, "C6"}, {3, 1, "B5"}, {4, 3, "C6"},
};
const std::vector<Note> kDanceCloseBass{{0, 0.8, "C3"}, {1, 0.8, "G2"}, {2, 0.8, "C3"}, {3, 0.8, "G2"}, {4, 3, "C2"}};
const std::vector<Note> kDanceCloseChords{{0.5, 0.3, "C4 E4 G4"}, {1.5, 0.3, "C4 E4 G4"}, {2.5, 0.3, "B3 D4 G4"},
                                          {4, 3, "C4 E4 G4 C5"}};
// clang-format on

// The phrase repeated, the close after it.
std::vector<Note> DancePart(const std::vector<Note>& phrase, const std::vector<Note>& close) {
    std::vector<Note> notes;
    for (int round = 0; round < kDanceRounds; ++round) {
        for (Note note : phrase) {
            note.beat += round * kPhraseBeats;
            notes.push_back(note);
        }
    }
    for (Note note : close) {
        note.beat += kDanceRounds * kPhraseBeats;
        notes.push_back(note);
    }
    return notes;
}

const Clip kDance{
    .name = "dance",
    .bpm = kDanceBpm,
    .peakDbfs = -9,
    .tracks =
        {
            {&kMallet, 1.0, DancePart(kDanceMelody, kDanceCloseMelody)},
            {&kSoftBass, 0.7, DancePart(kDanceBass, kDanceCloseBass)},
            {&kPluck, 0.3, DancePart(kDanceChords, kDanceCloseChords)},
        },
};

// The pad's four notes, the notes of the C chord from the bottom: up, left, down, right.
const Clip kDanceUp{
    .name = "dance_up", .bpm = 60, .peakDbfs = -6, .tracks = {{&kBell, 1.0, {{0, 0.25, "C5"}}}}};
const Clip kDanceLeft{
    .name = "dance_left", .bpm = 60, .peakDbfs = -6, .tracks = {{&kBell, 1.0, {{0, 0.25, "E5"}}}}};
const Clip kDanceDown{
    .name = "dance_down", .bpm = 60, .peakDbfs = -6, .tracks = {{&kBell, 1.0, {{0, 0.25, "G5"}}}}};
const Clip kDanceRight{
    .name = "dance_right", .bpm = 60, .peakDbfs = -6, .tracks = {{&kBell, 1.0, {{0, 0.25, "C6"}}}}};

// A soft stumble, down a step.
const Clip kDanceMiss{
    .name = "dance_miss",
    .bpm = 60,
    .peakDbfs = -9,
    .tracks = {{&kHollow, 1.0, {{0, 0.12, "D4", 1.0, -2}, {0.14, 0.2, "A3", 0.9, -1}}}},
};

// A life icon pops in.
const Clip kLifeShow{
    .name = "life_show",
    .bpm = 60,
    .peakDbfs = -10,
    .tracks = {{&kBubble, 1.0, {{0, 0.06, "A5", 1.0, 7}}}},
};

}  // namespace

std::vector<const Clip*> DanceClips() {
    return {&kDance, &kDanceUp, &kDanceLeft, &kDanceDown, &kDanceRight, &kDanceMiss, &kLifeShow};
}

}  // namespace synth
