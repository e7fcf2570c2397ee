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

}  // namespace

std::vector<const Clip*> EffectClips() {
    return {&kButton, &kPop, &kTick, &kCling, &kWrong, &kMinigameEnd};
}

}  // namespace synth
