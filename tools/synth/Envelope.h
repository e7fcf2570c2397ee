#pragma once

namespace synth {

// Attack-decay-sustain-release, in seconds. The attack is a raised cosine and
// the release a falling one, so a note starts and stops without a click.
struct Envelope {
    double attack;   // rise to full level
    double decay;    // time constant of the fall towards the sustain level
    double sustain;  // level held while the note is down, 0 for struck sounds
    double release;  // from the note's end to silence
};

// Shorter attacks than this click on small speakers.
inline constexpr double kMinAttackSeconds = 0.005;

// Level at `t` seconds after the note started, for a note held `held` seconds.
// It is exactly 0 from `held + release` on.
double EnvelopeLevel(const Envelope& envelope, double t, double held);

}  // namespace synth
