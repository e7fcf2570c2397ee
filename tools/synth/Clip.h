#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/Instrument.h"

namespace synth {

struct Note {
    double beat;               // start
    double beats;              // how long it is held; the release follows
    std::string_view pitches;  // one note name or a chord, e.g. "C4 E4 G4"
    double velocity = 1.0;
    double glideSemitones = 0;  // the pitch slides this far while the note is held
};

struct Track {
    const Instrument* instrument;
    double gain;
    std::vector<Note> notes;
};

// One sound of the game, written to <name>.wav.
struct Clip {
    std::string_view name;
    double bpm;
    // The finished clip is scaled so that its loudest sample sits here.
    double peakDbfs;
    std::vector<Track> tracks;
    // 0 for a one-shot, which ends when its last note has died away. Otherwise
    // the clip is a loop this long, and every note must have died away by its
    // end, so the last sample runs straight into the first.
    double loopBeats = 0;
};

}  // namespace synth
