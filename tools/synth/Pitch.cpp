/*
 * Turns written note names into frequencies. ChordFrequencies splits a string at its spaces and
 * passes each name to NoteFrequency; one bad name fails the whole chord.
 */
#include "tools/synth/Pitch.h"

#include <cmath>

namespace synth {

namespace {

// The letters at their semitone above C.
constexpr std::string_view kLetterAtSemitone = "C.D.EF.G.A.B";

std::optional<int> SemitoneOfLetter(char letter) {
    const size_t semitone = kLetterAtSemitone.find(letter);
    // The dots stand for the black keys and would be found like letters, so '.' has to be refused
    // by itself.
    if (letter == '.' || semitone == std::string_view::npos) return std::nullopt;
    return static_cast<int>(semitone);
}

}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    std::optional<int> semitone = SemitoneOfLetter(name.front());
    if (!semitone) return std::nullopt;
    if (name.size() == 3) {
        if (name[1] == '#') {
            ++*semitone;
        } else if (name[1] == 'b') {
            --*semitone;
        } else {
            return std::nullopt;
        }
    }
    const char octave = name.back();
    if (octave < '0' || octave > '9') return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69, the 440 Hz reference. An accidental may cross the octave: Cb4
    // gives 59, the same as B3.
    const int midi = 12 * (octave - '0' + 1) + *semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::optional<std::vector<double>> ChordFrequencies(std::string_view names) {
    std::vector<double> frequencies;
    while (!names.empty()) {
        const size_t end = names.find(' ');
        const std::string_view name = names.substr(0, end);
        if (!name.empty()) {
            std::optional<double> frequency = NoteFrequency(name);
            if (!frequency) return std::nullopt;
            frequencies.push_back(*frequency);
        }
        // After the last name end is npos, and npos + 1 wraps to 0, which would remove nothing and
        // loop forever.
        names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
    }
    if (frequencies.empty()) return std::nullopt;
    return frequencies;
}

}  // namespace synth
