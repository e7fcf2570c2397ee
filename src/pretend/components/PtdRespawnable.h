#pragma once

#include <memory>
#include <string>

#include "platform/core/LiveRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/components/IRespawnable.h"
#include "src/tween/ITween.h"

namespace quorvane::pretend {

// Brings its destroyed object back where it started: under its first parent, at its first
// position (or m_respawnPos) and rotation, drawn behind its siblings, growing from nothing after
// m_respawnTime seconds, over a third of that, with a bounce.
class PtdRespawnable : public PtdComponentBase, public IRespawnable {
public:
    // Records where the object starts.
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Puts the object back and starts it growing.
    void Reinit() override;

    bool HasRespawned() const override { return m_hasRespawned; }
    void SetHasRespawned(bool hasRespawned) override { m_hasRespawned = hasRespawned; }
    bool Respawn(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_respawnTime", &T::m_respawnTime)
            .Field("m_hasRespawnPos", &T::m_hasRespawnPos)
            .Field("m_respawnPos", &T::m_respawnPos)
            .Field("m_hasRespawnTween", &T::m_hasRespawnTween)
            .Field("m_respawnTweenId", &T::m_respawnTweenId);
    }

    float m_respawnTime = 0.0f;
    bool m_hasRespawnPos = false;
    platform::Vec2 m_respawnPos;
    bool m_hasRespawnTween = false;
    std::string m_respawnTweenId;

private:
    std::unique_ptr<tween::ITween> m_tween;
    platform::Vec2 m_originPos;
    float m_originRotation = 0.0f;
    platform::LiveRef<PtdObject> m_originParent;
    platform::Ref<platform::SceneObject> m_originTrasformParent;
    bool m_hasRespawned = false;
};

}  // namespace quorvane::pretend
