/*
 * Carries a pooled particle effect through its cycle: activation shows and plays it, the frame
 * update watches for it to die out and asks the pool to take it back, and release stops and hides
 * it. The effect sits behind a live reference, so each method that needs it fetches it afresh and
 * copes with none.
 */
#include "src/twodee/WParticleObject.h"

#include "platform/core/SceneObject.h"

namespace zindle::twodee {

WParticleObject::WParticleObject(platform::ParticleEffect& particle, std::string id)
    : _particle(&particle), _id(std::move(id)) {}

void WParticleObject::InitPoolObject(generic::WObjectPool& pool) {
    _pool = &pool;
    if (platform::ParticleEffect* particle = Particle()) particle->Prepare();
    OnReleased();
}

void WParticleObject::OnActivated() {
    _playing = true;
    platform::ParticleEffect* particle = Particle();
    if (!particle) return;
    particle->Object()->SetActive(true);
    particle->Play();
}

void WParticleObject::OnReleased() {
    _playing = false;
    platform::ParticleEffect* particle = Particle();
    if (!particle) return;
    particle->Stop();
    particle->Object()->SetActive(false);
}

void WParticleObject::UpdateObject(float) {
    // An idle object, stopped and hidden, would otherwise be released again every frame.
    if (!_playing) return;
    const platform::ParticleEffect* particle = Particle();
    // An effect that is gone counts as finished too.
    if (!particle || !particle->IsAlive()) Release();
}

void WParticleObject::Release() {
    if (_pool) _pool->Release(*this);
}

platform::Vec3 WParticleObject::Position() const {
    const platform::ParticleEffect* particle = Particle();
    return particle ? particle->Transform().WorldPosition() : platform::Vec3{};
}

void WParticleObject::SetPosition(platform::Vec2 worldPos) {
    if (platform::ParticleEffect* particle = Particle()) particle->Transform().SetWorldPosition(worldPos);
}

}  // namespace zindle::twodee
