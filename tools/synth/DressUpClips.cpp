#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// At 60 bpm a beat is a second, so these tables read in seconds.
// clang-format off
// A part changes on the doll: a soft rustle that brushes upwards.
const Clip kDressSwish{
    .name = "dress_swish",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kRustle, 1.0, {{0, 0.22, "C5", 1.0, 7}}}},
};
// A new character joins the roster: two bright bell notes going up.
const Clip kRosterAdd{
    .name = "roster_add",
    .bpm = 60,
    .peakDbfs = -5,
    .tracks = {{&kBell, 1.0, {{0, 0.12, "E5"}, {0.12, 0.3, "A5"}}}},
};
// A character is picked to dress: one mallet note.
const Clip kRosterSelect{
    .name = "roster_select",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kMallet, 1.0, {{0, 0.2, "G5"}}}},
};
// A character leaves the roster: a hollow note falling away.
const Clip kRosterDelete{
    .name = "roster_delete",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kHollow, 1.0, {{0, 0.25, "E4", 1.0, -5}}}},
};
// A popup opens and closes: a bubble up, a bubble down.
const Clip kPopupOpen{
    .name = "popup_open",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kBubble, 1.0, {{0, 0.1, "C5", 1.0, 7}}}},
};
const Clip kPopupClose{
    .name = "popup_close",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kBubble, 1.0, {{0, 0.1, "G5", 1.0, -7}}}},
};
// A car is chosen in the showroom: a friendly two-tone horn.
const Clip kCarHorn{
    .name = "car_horn",
    .bpm = 60,
    .peakDbfs = -5,
    .tracks = {{&kBeep, 1.0, {{0, 0.16, "A4 D5"}, {0.22, 0.28, "A4 D5"}}}},
};
// clang-format on

}  // namespace

std::vector<const Clip*> DressUpClips() {
    return {&kDressSwish, &kRosterAdd, &kRosterSelect, &kRosterDelete, &kPopupOpen, &kPopupClose, &kCarHorn};
}

}  // namespace synth
