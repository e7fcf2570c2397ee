#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// A swimmer's stroke: a short wash of water falling in pitch, with two bubbles rising out of it.
const Clip kDiveSplash{
    .name = "dive_splash",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks =
        {
            {&kRustle, 0.6, {{0, 0.14, "G6", 1.0, -9}}},
            {&kBubble, 0.6, {{0.04, 0.06, "E5", 0.8, 7}, {0.09, 0.06, "A5", 0.6, 7}}},
        },
};

}  // namespace

std::vector<const Clip*> DivingClips() {
    return {&kDiveSplash};
}

}  // namespace synth
