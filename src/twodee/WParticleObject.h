#pragma once

#include <string>

#include "platform/core/LiveRef.h"
#include "platform/math/Vector.h"
#include "platform/ui/ParticleEffect.h"
#include "src/util/IPoolObject.h"
#include "src/util/WObjectPool.h"

namespace zindle::twodee {

// One engine particle effect lent out by a pool: shown and played with its children when it goes
// out, and back in the pool, stopped and hidden, once it has stopped by itself.
class WParticleObject : public generic::IPoolObject {
public:
    WParticleObject(platform::ParticleEffect& particle, std::string id);

    const std::string& ObjId() const override { return _id; }
    // Keeps the pool; starts stopped, hidden and with its buffers sized.
    void InitPoolObject(generic::WObjectPool& pool) override;
    void OnActivated() override;
    void OnReleased() override;

    // Back to the pool once the effect has stopped by itself.
    void UpdateObject(float dt);
    void Release();

    bool IsPlaying() const { return _playing; }
    // None once the effect's object is gone.
    platform::ParticleEffect* Particle() const { return _particle.Get(); }
    // The effect's world position.
    platform::Vec3 Position() const;
    // Moves the effect to this world x and y; its own depth stays.
    void SetPosition(platform::Vec2 worldPos);

private:
    platform::LiveRef<platform::ParticleEffect> _particle;
    std::string _id;
    generic::WObjectPool* _pool = nullptr;
    bool _playing = false;
};

}  // namespace zindle::twodee
