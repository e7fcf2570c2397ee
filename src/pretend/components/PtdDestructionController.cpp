/*
 * Polls the respawnables each frame and takes every destroyed owner through reset, respawn and
 * release.
 */
#include "src/pretend/components/PtdDestructionController.h"

#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PtdDestructionController::RetainComponent(IComponent& comp) {
    if (auto* respawnable = dynamic_cast<IRespawnable*>(&comp)) m_destroyables.AddComponent(respawnable);
}

// The frame that starts a respawn does only that; it advances from the next one on.
void PtdDestructionController::UpdateController(float dt) {
    for (IRespawnable* respawnable : m_destroyables.Components()) {
        PtdObject* owner = respawnable->Owner();
        if (!owner || owner->IsInAction() || !owner->IsDestroyed()) continue;
        // Here the flag means that the respawn has begun, so the components are reset once per
        // destruction and not every frame.
        if (!respawnable->HasRespawned()) {
            respawnable->SetHasRespawned(true);
            for (IComponent* comp : owner->ComponentSystem().Components()) comp->Reinit();
            continue;
        }
        // A true result means the respawn is still running; the first false one clears both flags,
        // ready for another destruction.
        if (respawnable->Respawn(dt)) continue;
        respawnable->SetHasRespawned(false);
        owner->SetIsDestroyed(false);
        m_gameController.OnComponentProcessed(*this, *respawnable);
    }
}

}  // namespace quorvane::pretend
