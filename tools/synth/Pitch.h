#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace synth {

// A note name is a letter A-G, an optional '#' or 'b' and an octave digit;
// "A4" is 440 Hz, equal temperament.
std::optional<double> NoteFrequency(std::string_view name);

// Space-separated note names sounding together, e.g. "C4 E4 G4".
std::optional<std::vector<double>> ChordFrequencies(std::string_view names);

}  // namespace synth
