#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// At 60 bpm a beat is a second. A crayon's scratch and a camera's shutter are noise (kRustle) with
// a click; a stamp is a soft thump; the bin is a lid and a rattle.

const Clip kShutter{
    .name = "shutter",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks =
        {
            {&kClick, 1.0, {{0, 0.03, "G5"}, {0.09, 0.03, "C5"}}},
            {&kRustle, 0.8, {{0, 0.08, "C7", 0.9, -4}}},
        },
};

const Clip kStamp{
    .name = "stamp",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks =
        {
            {&kHollow, 1.0, {{0, 0.12, "C3", 1.0, -5}}},
            {&kClick, 0.5, {{0, 0.03, "E4"}}},
        },
};

const Clip kScribble{
    .name = "scribble",
    .bpm = 60,
    .peakDbfs = -10,
    .tracks = {{&kRustle,
                1.0,
                {{0, 0.08, "A6", 0.7, 5}, {0.1, 0.08, "D7", 0.6, -5}, {0.2, 0.08, "A6", 0.7, 5}}}},
};

const Clip kTrash{
    .name = "trash",
    .bpm = 60,
    .peakDbfs = -7,
    .tracks =
        {
            {&kMallet, 1.0, {{0, 0.1, "G3", 1.0, -3}}},
            {&kRustle, 0.7, {{0.08, 0.2, "E6", 0.8, -6}}},
        },
};

}  // namespace

std::vector<const Clip*> ArtClips() {
    return {&kShutter, &kStamp, &kScribble, &kTrash};
}

}  // namespace synth
