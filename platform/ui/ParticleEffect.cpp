#include "platform/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// A looping cycle far shorter than a frame must not spin the frame for ever.
constexpr int kMaxCyclesPerStep = 1000;
// Summed frame steps fall a hair short of a cycle's end or of a particle's time; this much counts as
// reached.
constexpr float kCycleSlack = 1e-4f;
constexpr float kEmitSlack = 1e-3f;

float Draw(Random& random, const ParticleRange& range) {
    return random.NextFloat(range.min, range.max);
}

float LifeFraction(const Particle& particle) {
    return particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
}

// The effect, and with `withChildren` every effect below it, inactive ones too. The visitor's
// closure is one reference, which std::function keeps without allocating.
template <class Effect, class Fn>
void ForEachEffect(Effect& self, bool withChildren, Fn&& fn) {
    SceneObject* object = self.Object();
    if (!withChildren || !object) {
        fn(self);
        return;
    }
    object->Visit([&fn](SceneObject& o) {
        for (const auto& component : o.Components()) {
            if (auto* effect = dynamic_cast<Effect*>(component.get())) fn(*effect);
        }
        return true;
    });
}

}  // namespace

void ParticleEffect::Awake() {
    SizeBuffer();
    if (playOnAwake) PlaySelf();
}

void ParticleEffect::SizeBuffer() {
    if (particles_.empty()) particles_.resize(static_cast<size_t>(std::max(1, maxParticles)));
}

void ParticleEffect::Play(bool withChildren) {
    ForEachEffect(*this, withChildren, [](ParticleEffect& effect) { effect.PlaySelf(); });
}

void ParticleEffect::Stop(bool withChildren) {
    ForEachEffect(*this, withChildren, [](ParticleEffect& effect) { effect.StopSelf(); });
}

void ParticleEffect::Prepare(bool withChildren) {
    ForEachEffect(*this, withChildren, [](ParticleEffect& effect) { effect.SizeBuffer(); });
}

bool ParticleEffect::IsAlive(bool withChildren) const {
    bool alive = false;
    ForEachEffect(*this, withChildren, [&alive](const ParticleEffect& effect) {
        alive = alive || effect.emitting_ || effect.liveCount_ > 0;
    });
    return alive;
}

void ParticleEffect::PlaySelf() {
    SizeBuffer();
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emittedInCycle_ = 0;
    Emit(burst);
}

void ParticleEffect::StopSelf() {
    emitting_ = false;
    liveCount_ = 0;
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    const float t = LifeFraction(particle);
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

float ParticleEffect::SizeOf(const Particle& particle) const {
    return particle.size * (1.0f + (endSize - 1.0f) * LifeFraction(particle));
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0.0f) return;
    AgeParticles(dt);
    float remaining = dt;
    for (int cycles = 0; emitting_ && remaining > 0.0f && cycles < kMaxCyclesPerStep; ++cycles) {
        const float step =
            std::max(0.0f, duration > 0.0f ? std::min(remaining, duration - cycleTime_) : remaining);
        cycleTime_ += step;
        remaining -= step;
        const bool cycleEnds = cycleTime_ >= duration - kCycleSlack;
        // Counted from the cycle's start, so a cycle emits rate x duration however the frames fall.
        const float elapsed = cycleEnds ? duration : cycleTime_;
        const int due = static_cast<int>(std::floor(rate * elapsed + kEmitSlack));
        Emit(due - emittedInCycle_);
        emittedInCycle_ = due;
        if (!cycleEnds) continue;
        if (looping) {
            cycleTime_ = 0.0f;
            emittedInCycle_ = 0;
            Emit(burst);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleEffect::Emit(int count) {
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count && liveCount_ < particles_.size(); ++i) {
        Particle& particle = particles_[liveCount_++];
        const float angle = (direction + random_.NextFloat(-spread * 0.5f, spread * 0.5f)) * kRadians;
        const float pace = Draw(random_, speed);
        particle.velocity = {std::cos(angle) * pace, std::sin(angle) * pace};
        particle.position = radius > 0.0f ? random_.InsideUnitCircle() * radius : Vec2{};
        particle.age = 0.0f;
        particle.lifetime = Draw(random_, lifetime);
        particle.size = Draw(random_, startSize);
    }
}

// A dead particle's slot takes the last live one: order does not matter, and nothing moves but one.
void ParticleEffect::AgeParticles(float dt) {
    for (size_t i = 0; i < liveCount_;) {
        Particle& particle = particles_[i];
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            particle = particles_[--liveCount_];
            continue;
        }
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        ++i;
    }
}

POSY_REGISTER_TYPE(ParticleRange)
POSY_REGISTER_TYPE(ParticleEffect)

}  // namespace platform
