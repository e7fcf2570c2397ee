#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/services/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteCodec.h"

namespace platform {

// A value drawn uniformly from [min, max) for each particle; min when they are equal.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("min", &T::min).Field("max", &T::max).Check([](const T& range, DataCheck& check) {
            if (range.min > range.max) check.Error("min", "is above max");
        });
    }
};

// One live particle, in the effect's own space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.0f;
};

// An effect of many small sprites, all of it authored: how many are emitted (a rate over a cycle
// of `duration` seconds, a burst at the start of each cycle, looping or once), how long each
// lives, how fast and in which directions it leaves, how gravity pulls it, and how its size and
// colour change over its life. Particles move in the effect's own space, so the effect is drawn
// in its canvas's world (screen pixels on an overlay canvas, camera units on a camera canvas),
// in hierarchy order like any graphic; the object's tint multiplies every particle.
//
// The buffer of particles is sized once, to `maxParticles`, when the effect wakes: playing never
// allocates, and an emission finding the buffer full is dropped. Play and Stop act on the effect
// and, by default, on every effect below it.
class ParticleEffect : public Graphic {
public:
    ParticleEffect() { raycastTarget = false; }

    // Starts a cycle, with its burst, unless the effect is emitting already.
    void Play(bool withChildren = true);
    // Stops emitting and clears every particle at once.
    void Stop(bool withChildren = true);
    // Sizes the buffer now, for an effect that may first wake while others play.
    void Prepare(bool withChildren = true);
    // Emitting, or with a particle still alive; false once a non-looping effect has emitted all
    // its cycle and its last particle has died: it has stopped by itself.
    bool IsAlive(bool withChildren = true) const;
    bool IsEmitting() const { return emitting_; }

    std::span<const Particle> Particles() const { return {particles_.data(), liveCount_}; }
    size_t Capacity() const { return particles_.size(); }
    // The colour of a particle at this point of its life: the start colour turning into the end colour.
    Color ColorOf(const Particle& particle) const;
    // Its size at this point of its life: the start size times a factor going from 1 to endSize.
    float SizeOf(const Particle& particle) const;
    // Advances emission and every particle; the world calls it every frame while the effect is active.
    void Simulate(float dt);

    SpritePtr sprite;
    bool playOnAwake = false;
    bool looping = false;
    float duration = 1.0f;  // seconds of one emission cycle
    float rate = 10.0f;     // particles per second during a cycle
    int burst = 0;          // particles at the start of each cycle
    int maxParticles = 64;
    ParticleRange lifetime{1.0f, 1.0f};   // seconds
    ParticleRange speed{100.0f, 100.0f};  // units per second
    float direction = 90.0f;              // degrees; 0 points along +x, 90 up
    float spread = 0.0f;                  // degrees of the cone around the direction
    float radius = 0.0f;                  // particles start within this distance of the centre
    Vec2 gravity{};                       // units per second, per second
    ParticleRange startSize{20.0f, 20.0f};
    float endSize = 1.0f;  // size factor at the end of a life
    Color startColor = Color::White();
    Color endColor = Color::White();

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        Graphic::Describe(t);
        t.Field("sprite", &T::sprite)
            .Field("playOnAwake", &T::playOnAwake)
            .Field("looping", &T::looping)
            .Field("duration", &T::duration)
            .Field("rate", &T::rate)
            .Field("burst", &T::burst)
            .Field("maxParticles", &T::maxParticles)
            .Field("lifetime", &T::lifetime)
            .Field("speed", &T::speed)
            .Field("direction", &T::direction)
            .Field("spread", &T::spread)
            .Field("radius", &T::radius)
            .Field("gravity", &T::gravity)
            .Field("startSize", &T::startSize)
            .Field("endSize", &T::endSize)
            .Field("startColor", &T::startColor)
            .Field("endColor", &T::endColor)
            .Check([](const T& effect, DataCheck& check) {
                if (effect.maxParticles < 1) check.Error("maxParticles", "must be at least 1");
                if (effect.duration <= 0.0f) check.Error("duration", "must be above 0");
                if (effect.rate < 0.0f) check.Error("rate", "must not be negative");
                if (effect.burst < 0) check.Error("burst", "must not be negative");
                if (effect.lifetime.min <= 0.0f) check.Error("lifetime.min", "must be above 0");
            });
    }

protected:
    void Awake() override;
    void Update(float dt) override { Simulate(dt); }

private:
    // The buffer takes its size once; later calls keep it.
    void SizeBuffer();
    void PlaySelf();
    void StopSelf();
    void Emit(int count);
    void AgeParticles(float dt);

    std::vector<Particle> particles_;
    size_t liveCount_ = 0;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    int emittedInCycle_ = 0;  // by the rate, the burst aside
    Random random_;
};

}  // namespace platform
