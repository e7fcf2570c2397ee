#pragma once

#include "src/pretend/CComponentable.h"
#include "src/pretend/IComponentController.h"
#include "src/pretend/components/IRespawnable.h"

namespace quorvane::pretend {

class IGameController;

// Brings destroyed objects back through their respawnables: once an object is destroyed and out
// of action, its components return to their first state, then its respawn runs to its end, and
// the object is whole again.
class PtdDestructionController : public IComponentController {
public:
    explicit PtdDestructionController(IGameController& gameController) : m_gameController(gameController) {}

    void BeginInteraction(PtdObject&) override {}
    void ProcessInteraction(PtdObject&) override {}
    void RetainComponent(IComponent& comp) override;
    void OnProcessedComponent(IComponent&) override {}
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

private:
    CComponentable<IRespawnable> m_destroyables{false};
    IGameController& m_gameController;
};

}  // namespace quorvane::pretend
