/*
 * Holds the shop's sounds as constant tables, from a quiet background bed to button, scanner and
 * till effects, and SupermarketClips returns pointers to them. Voices come from the shared
 * instruments. On kRustle a note's pitch sets the cutoff of the noise, so a glide there brightens
 * or dulls the hiss instead of moving a tone.
 */
#include "tools/synth/Clips.h"
#include "tools/synth/Instruments.h"

namespace synth {

namespace {

using namespace instruments;

// At 60 bpm a beat is a second, so these tables read in seconds.

const Clip kAmbienceStore{
    .name = "ambience_store",
    .bpm = 60,
    .peakDbfs = -14,
    .tracks =
        {
            {&kRustle, 0.5, {{0, 2.6, "C6", 1.0, -5}}},
            {&kBell, 1.0, {{0.3, 0.5, "E5"}, {0.8, 0.9, "C5"}}},
        },
};

// Each mallet note rings 0.08 s past its held time, so G4 lasts until 0.2 s and overlaps the C5
// that starts at 0.12.
const Clip kLogo{
    .name = "logo",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kMallet, 1.0, {{0, 0.12, "G4"}, {0.12, 0.12, "C5"}, {0.24, 0.12, "E5"}, {0.36, 0.5, "G5"}}}},
};

const Clip kBagInsert{
    .name = "bag_insert",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kRustle, 1.0, {{0, 0.22, "E7", 1.0, -12}}}},
};

// Both voices start together an octave apart; the click is gone at 0.05 s and the blip at 0.08.
const Clip kCashierButton{
    .name = "cashier_button",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kBlip, 1.0, {{0, 0.05, "E6"}}}, {&kClick, 0.5, {{0, 0.03, "E7"}}}},
};

const Clip kSubmitButton{
    .name = "submit_button",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kBell, 1.0, {{0, 0.15, "C6"}, {0.12, 0.35, "G6"}}}},
};

// Each note sags by a semitone, and the second starts five semitones below the first, while that
// one is still releasing.
const Clip kSubmitButtonWrong{
    .name = "submit_button_wrong",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kHollow, 1.0, {{0, 0.14, "D4", 1.0, -1}, {0.17, 0.24, "A3", 1.0, -1}}}},
};

const Clip kUndoButton{
    .name = "undo_button",
    .bpm = 60,
    .peakDbfs = -6,
    .tracks = {{&kBlip, 1.0, {{0, 0.09, "A5", 1.0, -7}}}},
};

// The bubble falls from G4 to C4, with a faint burst of noise at its start.
const Clip kItemDrop{
    .name = "item_drop",
    .bpm = 60,
    .peakDbfs = -5,
    .tracks = {{&kBubble, 1.0, {{0, 0.08, "G4", 1.0, -7}}}, {&kRustle, 0.3, {{0, 0.05, "C7"}}}},
};

const Clip kRegisterDing{
    .name = "register_number_ding",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kBell, 1.0, {{0, 0.5, "A6"}}}},
};

const Clip kRegisterBeep{
    .name = "register_beep",
    .bpm = 60,
    .peakDbfs = -9,
    .tracks = {{&kBeep, 1.0, {{0, 0.12, "A5"}}}},
};

const Clip kScanGroceries{
    .name = "scan_groceries",
    .bpm = 60,
    .peakDbfs = -9,
    .tracks = {{&kBeep, 1.0, {{0, 0.09, "B5"}}}},
};

// The chord enters at 0.3 s together with the top C6, so the two must be moved together.
const Clip kEndCustomer{
    .name = "end_customer2",
    .bpm = 60,
    .peakDbfs = -3,
    .tracks =
        {
            {&kMallet, 1.0, {{0, 0.1, "C5"}, {0.1, 0.1, "E5"}, {0.2, 0.1, "G5"}, {0.3, 0.5, "C6"}}},
            {&kPluck, 0.4, {{0.3, 0.4, "C4 E4 G4"}}},
        },
};

const Clip kRestock{
    .name = "restock",
    .bpm = 60,
    .peakDbfs = -5,
    .tracks = {{&kPluck, 1.0, {{0, 0.12, "G5"}}}, {&kRustle, 0.4, {{0, 0.1, "A6", 1.0, -5}}}},
};

const Clip kItemToCart{
    .name = "item_to_cart",
    .bpm = 60,
    .peakDbfs = -4,
    .tracks = {{&kMallet, 1.0, {{0, 0.08, "E5"}, {0.08, 0.2, "A5"}}},
               {&kRustle, 0.3, {{0, 0.12, "C7", 1.0, -8}}}},
};

// Rising 14 semitones takes the cutoff from about 1047 Hz at C6 to about 2349 Hz at D7, so the
// hiss brightens as it goes.
const Clip kSwipe{
    .name = "swipe",
    .bpm = 60,
    .peakDbfs = -7,
    .tracks = {{&kRustle, 1.0, {{0, 0.25, "C6", 1.0, 14}}}},
};

const Clip kSwipeDone{
    .name = "swipe_done",
    .bpm = 60,
    .peakDbfs = -3,
    .tracks = {{&kBell, 1.0, {{0, 0.12, "G5"}, {0.1, 0.12, "C6"}, {0.2, 0.5, "E6"}}}},
};

// The bursts start every 0.09 s but last 0.11 s with their release, so they run into each other.
// The click falls on the next step of the same grid, at 0.36.
const Clip kPrint{
    .name = "print",
    .bpm = 60,
    .peakDbfs = -8,
    .tracks = {{&kRustle, 1.0, {{0, 0.05, "A6"}, {0.09, 0.05, "A6"}, {0.18, 0.05, "A6"}, {0.27, 0.05, "A6"}}},
               {&kClick, 0.4, {{0.36, 0.03, "C7"}}}},
};

// The bubble starts just as the click is released, and rises an octave in 0.06 s.
const Clip kPlaceTag{
    .name = "place_tag",
    .bpm = 60,
    .peakDbfs = -5,
    .tracks = {{&kClick, 1.0, {{0, 0.03, "A6"}}}, {&kBubble, 0.7, {{0.03, 0.06, "C5", 1.0, 12}}}},
};

}  // namespace

// The clips have static storage, so the pointers stay valid after the call and the caller must not
// delete them. A new table has to be added to this list too, or it won't be returned.
std::vector<const Clip*> SupermarketClips() {
    return {&kAmbienceStore,     &kLogo,        &kBagInsert, &kCashierButton, &kSubmitButton,
            &kSubmitButtonWrong, &kUndoButton,  &kItemDrop,  &kRegisterDing,  &kRegisterBeep,
            &kScanGroceries,     &kEndCustomer, &kRestock,   &kItemToCart,    &kSwipe,
            &kSwipeDone,         &kPrint,       &kPlaceTag};
}

}  // namespace synth
