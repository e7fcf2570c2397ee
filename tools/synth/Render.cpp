/*
 * Renders a clip's table to samples. CollectVoices checks the table and flattens its tracks, notes
 * and chords into voices timed in seconds, AddVoice sums each voice into one mix of doubles, and
 * Render scales that mix to the peak asked for. The checks must come first, since the synthesis
 * divides by decay, release and held time.
 */
#include "tools/synth/Render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "tools/synth/Pitch.h"

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small safety margin under full scale, whatever a table asks for.
constexpr double kHighestPeakDbfs = -1.0;

// One pitch of one note, placed in the clip's timeline.
struct Voice {
    const Instrument* instrument;
    double startSeconds;
    double heldSeconds;
    double frequency;
    double glideSemitones;
    double amplitude;

    // EnvelopeLevel is exactly 0 from here on, so nothing of the voice is lost by stopping.
    double EndSeconds() const { return startSeconds + heldSeconds + instrument->envelope.release; }
};

std::string CheckInstrument(const Instrument& instrument) {
    const Envelope& envelope = instrument.envelope;
    // With no partials and no noise the voice would add only zeros to the mix.
    if (instrument.partials.empty() && instrument.noise <= 0.0)
        return "an instrument has neither partials nor noise";
    if (envelope.attack < kMinAttackSeconds) return "an attack is shorter than 5 ms and would click";
    if (envelope.decay <= 0.0 || envelope.release <= 0.0) return "a decay or release is not positive";
    return {};
}

// Every pitch of every note as a voice, or an error naming the first bad note.
std::optional<std::vector<Voice>> CollectVoices(const Clip& clip, std::string& error) {
    const double secondsPerBeat = 60.0 / clip.bpm;
    std::vector<Voice> voices;
    for (const Track& track : clip.tracks) {
        error = CheckInstrument(*track.instrument);
        if (!error.empty()) return std::nullopt;
        for (const Note& note : track.notes) {
            const std::optional<std::vector<double>> frequencies = ChordFrequencies(note.pitches);
            if (!frequencies || note.beats <= 0.0) {
                error = "bad note \"" + std::string(note.pitches) + "\" at beat " + std::to_string(note.beat);
                return std::nullopt;
            }
            // Each pitch of a chord gets the note's full amplitude, so "C4 E4 G4" becomes three
            // voices and weighs more in the mix than a single note.
            for (double frequency : *frequencies) {
                voices.push_back({track.instrument, note.beat * secondsPerBeat, note.beats * secondsPerBeat,
                                  frequency, note.glideSemitones, track.gain * note.velocity});
            }
        }
    }
    return voices;
}

// Adds to what is already in the mix, so overlapping voices sum and their order doesn't matter
// beyond rounding.
void AddVoice(const Voice& voice, std::vector<double>& mix) {
    const Instrument& instrument = *voice.instrument;
    const auto first = static_cast<size_t>(std::lround(voice.startSeconds * kSampleRate));
    const auto count =
        static_cast<size_t>(std::ceil((voice.EndSeconds() - voice.startSeconds) * kSampleRate));
    // The phase of the first partial. The others take multiples of it, not all
    // whole, so it is never wrapped: over a voice's few seconds a double stays exact.
    double phase = 0.0;
    // The same voice always makes the same noise, so a clip renders identically every build.
    std::uint32_t noiseState = 0x9E3779B9u ^ static_cast<std::uint32_t>(first) ^
                               static_cast<std::uint32_t>(voice.frequency * 1000.0);
    double filtered = 0.0;
    double previousRandom = 0.0;
    // The start and the count are rounded separately, so a voice can reach past the end of a
    // loop's buffer; the size check stops it there.
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The glide is complete when the note is released, and the pitch then stays at its target
        // through the release.
        const double glide = voice.glideSemitones * std::min(t / voice.heldSeconds, 1.0);
        const double vibrato = instrument.vibratoCents / 100.0 * std::sin(kTwoPi * instrument.vibratoHz * t);
        // Glide and vibrato are both in semitones here, 100 cents to one, so a glide of 12 ends at
        // twice the frequency.
        const double frequency = voice.frequency * std::exp2((glide + vibrato) / 12.0);
        double tone = 0.0;
        for (const Partial& partial : instrument.partials) {
            // The first partial, at ratio 1, keeps its strength. With a brightnessDecay of 3, a
            // partial at 2.76 loses 5.28 per second in the exponent and is down to about 0.35
            // after 0.2 s.
            const double fade = std::exp(-instrument.brightnessDecay * (partial.ratio - 1.0) * t);
            tone += partial.amplitude * fade * std::sin(partial.ratio * phase);
        }
        if (instrument.noise > 0.0) {
            noiseState ^= noiseState << 13;
            noiseState ^= noiseState >> 17;
            noiseState ^= noiseState << 5;
            // Maps the 32-bit state to the range from -1 up to, but not including, 1.
            const double random = static_cast<double>(noiseState) / 2147483648.0 - 1.0;
            // A difference of draws: its sum telescopes, so the noise stays centred on zero.
            const double white = random - previousRandom;
            previousRandom = random;
            // A one-pole low-pass whose coefficient follows the gliding pitch: about 0.14 at C6,
            // and larger for higher notes, which lets more of the hiss through. It stays below 1
            // at any positive frequency, so the filter can't run away.
            filtered += (1.0 - std::exp(-kTwoPi * frequency / kSampleRate)) * (white - filtered);
            tone += instrument.noise * filtered;
        }
        mix[first + i] += voice.amplitude * EnvelopeLevel(instrument.envelope, t, voice.heldSeconds) * tone;
        // Adding up small steps keeps the wave continuous while the frequency moves; computing the
        // phase from t and the current frequency would bend the pitch wrongly.
        phase += kTwoPi * frequency / kSampleRate;
    }
}

}  // namespace

// On failure error is set and samples stays empty; on success error is empty.
Rendered Render(const Clip& clip) {
    Rendered rendered;
    if (clip.peakDbfs > kHighestPeakDbfs) {
        rendered.error = "the peak asked for is above -1 dBFS";
        return rendered;
    }
    const std::optional<std::vector<Voice>> voices = CollectVoices(clip, rendered.error);
    if (!voices) return rendered;

    double endSeconds = 0.0;
    for (const Voice& voice : *voices) endSeconds = std::max(endSeconds, voice.EndSeconds());
    // The extra sample leaves room for a voice whose start was rounded up.
    size_t length = static_cast<size_t>(std::ceil(endSeconds * kSampleRate)) + 1;
    if (clip.loopBeats > 0.0) {
        const double loopSeconds = clip.loopBeats * 60.0 / clip.bpm;
        // Tails aren't wrapped round to the start, so a release crossing the loop point would be
        // cut off there.
        if (endSeconds > loopSeconds) {
            rendered.error = "a note still sounds at the end of the loop";
            return rendered;
        }
        // A loop's length comes from its beats, not its last note: 16 beats at 96 bpm make 10 s,
        // or 441000 samples, with silence after the last release.
        length = static_cast<size_t>(std::lround(loopSeconds * kSampleRate));
    }

    std::vector<double> mix(length, 0.0);
    for (const Voice& voice : *voices) AddVoice(voice, mix);

    double peak = 0.0;
    for (double sample : mix) peak = std::max(peak, std::fabs(sample));
    // Also catches a clip without notes, and keeps the scale below from dividing by zero.
    if (peak == 0.0) {
        rendered.error = "the clip is silent";
        return rendered;
    }
    // Decibels to amplitude: -6 gives about 0.5, which becomes the loudest sample whatever the
    // gains were.
    const double scale = std::pow(10.0, clip.peakDbfs / 20.0) / peak;
    rendered.samples.reserve(length);
    for (double sample : mix) rendered.samples.push_back(static_cast<float>(sample * scale));
    return rendered;
}

}  // namespace synth
