#pragma once

#include "src/pretend/CComponentable.h"
#include "src/pretend/IComponentController.h"
#include "src/pretend/components/IGravityable.h"
#include "src/pretend/components/IGroundable.h"

namespace quorvane::pretend {

class IGameController;

// Lets released objects fall until they rest on a ground, then reports them processed. One with
// no ground below it lands on the screen's bottom edge instead of falling out of sight.
class PtdGroundController : public IComponentController {
public:
    explicit PtdGroundController(IGameController& gameController) : m_controller(gameController) {}

    // A drag holds the object: its fall and bounce end there, and its release starts a new fall.
    void BeginInteraction(PtdObject& obj) override;
    // The object's first gravityable starts to fall.
    void ProcessInteraction(PtdObject& obj) override;
    // Keeps the grounds; gravityables are found at their release.
    void RetainComponent(IComponent& item) override;
    // Another controller handled the object (a collision hit): its fall stops where it is.
    void OnProcessedComponent(IComponent& comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

private:
    void Fall(IGravityable& gravityable, float dt);
    bool AnyGroundBelow(const IGravityable& gravityable) const;
    void Land(IGravityable& gravityable, float dt);

    CComponentable<IGroundable> m_groundables{false};
    CComponentable<IGravityable> m_gravityables{false};
    IGameController& m_controller;
};

}  // namespace quorvane::pretend
