/*
 * Computes a note's loudness at a moment: HeldLevel shapes it while the note is down, and
 * EnvelopeLevel fades it out from there.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

double HeldLevel(const Envelope& envelope, double t) {
    if (t < envelope.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / envelope.attack);
    const double fall = std::exp(-(t - envelope.attack) / envelope.decay);
    return envelope.sustain + (1.0 - envelope.sustain) * fall;
}

}  // namespace

double EnvelopeLevel(const Envelope& envelope, double t, double held) {
    if (t <= 0.0) return 0.0;
    if (t < held) return HeldLevel(envelope, t);
    const double released = std::min((t - held) / envelope.release, 1.0);
    // The fade starts from the level reached at release, so a note let go during its attack
    // doesn't jump to full level first.
    return HeldLevel(envelope, held) * (0.5 + 0.5 * std::cos(std::numbers::pi * released));
}

}  // namespace synth
