#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"
#include "src/twodee/EffectConfig.h"
#include "src/twodee/WParticleObject.h"
#include "src/util/WObjectPool.h"

namespace zindle::twodee {

// A scene's pool of engine particle effects, lent out by id at world points: copies of each
// configured template, made under the pool's own object at init, each back in the pool once it
// has stopped by itself. An id that runs out grows by its initCount when it may clone. The pool's
// object belongs in the canvas the effects are to be drawn in.
class WParticlePool : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float dt) override;
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // An effect of that id, playing at the world point's x and y (its own depth stays); none when
    // the id is unknown (logged once per id) or has run out and may not clone.
    WParticleObject* Activate(std::string_view id, platform::Vec3 worldPos);
    // Takes back the first playing effect of that id.
    void Stop(std::string_view id);

    const std::vector<std::unique_ptr<WParticleObject>>& Objects() const { return _objects; }
    const generic::WObjectPool& Pool() const { return _pool; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("effectConfigs", &T::effectConfigs).Check([](const T& pool, platform::DataCheck& check) {
            for (size_t i = 0; i < pool.effectConfigs.size(); ++i) {
                const EffectConfig& config = pool.effectConfigs[i];
                const std::string at = "effectConfigs[" + std::to_string(i) + "].";
                if (!config.effectTemplate) check.Error(at + "effectTemplate", "needs an effect to copy");
                if (config.initCount < 0) check.Error(at + "initCount", "must not be negative");
                for (size_t j = 0; j < i; ++j) {
                    if (pool.effectConfigs[j].id == config.id)
                        check.Error(at + "id", "\"" + config.id + "\" is configured twice");
                }
            }
        });
    }

    std::vector<EffectConfig> effectConfigs;

private:
    void Clone(const EffectConfig& config);
    // Copies made so far for this id.
    size_t CountOf(std::string_view id) const;
    bool OnPoolEmpty(std::string_view id);

    generic::WObjectPool _pool;
    std::vector<std::unique_ptr<WParticleObject>> _objects;
    std::set<std::string, std::less<>> _unknownIds;
};

}  // namespace zindle::twodee
