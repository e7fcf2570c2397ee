/*
 * Builds a stock of particle effects from the configured templates and lends them out by id.
 * Cloning puts each copy in the owning list and adds the same object to the pool; requests go to
 * the pool, and the frame update lets objects hand themselves back. An empty pool calls back here,
 * where the matching config decides on more copies. Init must come first, as it installs that
 * callback and makes the first copies.
 */
#include "src/twodee/WParticlePool.h"

#include <algorithm>

#include "platform/scene/Clone.h"
#include "platform/services/Log.h"

namespace zindle::twodee {

void WParticlePool::InitSceneController(quorvane::core::ISceneStarter&) {
    _pool.OnPoolEmpty = [this](std::string_view id) { return OnPoolEmpty(id); };
    for (const EffectConfig& config : effectConfigs) Clone(config);
}

void WParticlePool::Clone(const EffectConfig& config) {
    if (!config.effectTemplate) return;
    for (int i = 0; i < config.initCount; ++i) {
        platform::SceneObject* copy =
            platform::Instantiate(*config.effectTemplate->Object(), Object(), false);
        auto* effect = copy ? copy->GetComponent<platform::ParticleEffect>() : nullptr;
        // A copy that failed or lacks the effect component is skipped, so fewer than initCount may
        // be added.
        if (!effect) continue;
        // Named after the id and the count so far, so each copy can be told apart ("bubbles3").
        copy->SetName(config.id + std::to_string(CountOf(config.id)));
        // Held by pointer, so the address given to the pool stays valid when the list grows.
        _objects.push_back(std::make_unique<WParticleObject>(*effect, config.id));
        _pool.Add(*_objects.back());
    }
}

size_t WParticlePool::CountOf(std::string_view id) const {
    return static_cast<size_t>(
        std::count_if(_objects.begin(), _objects.end(),
                      [id](const std::unique_ptr<WParticleObject>& obj) { return obj->ObjId() == id; }));
}

bool WParticlePool::OnPoolEmpty(std::string_view id) {
    const auto config = std::find_if(effectConfigs.begin(), effectConfigs.end(),
                                     [id](const EffectConfig& c) { return c.id == id; });
    if (config == effectConfigs.end() || !config->cloneWhenEmpty) return false;
    Clone(*config);
    return true;
}

void WParticlePool::UpdateSceneController(float dt) {
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->UpdateObject(dt);
}

WParticleObject* WParticlePool::Activate(std::string_view id, platform::Vec3 worldPos) {
    auto* obj = static_cast<WParticleObject*>(_pool.Get(id));
    if (!obj) {
        const bool known = std::any_of(effectConfigs.begin(), effectConfigs.end(),
                                       [id](const EffectConfig& c) { return c.id == id; });
        // The set's emplace reports an insertion only the first time, which limits the log to one
        // line per id. A known id that has run out is not logged.
        if (!known && _unknownIds.emplace(id).second)
            platform::LogError("particle pool of \"" + Object()->Name() + "\": no effect \"" +
                               std::string(id) + "\"");
        return nullptr;
    }
    obj->SetPosition(worldPos.xy());
    return obj;
}

void WParticlePool::Stop(std::string_view id) {
    _pool.TryRelease(id);
}

POSY_REGISTER_TYPE(EffectConfig)
POSY_REGISTER_TYPE(WParticlePool)

}  // namespace zindle::twodee
