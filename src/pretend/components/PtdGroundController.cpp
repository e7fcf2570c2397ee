#include "src/pretend/components/PtdGroundController.h"

#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PtdGroundController::RetainComponent(IComponent& item) {
    if (auto* groundable = dynamic_cast<IGroundable*>(&item)) m_groundables.AddComponent(groundable);
}

void PtdGroundController::ProcessInteraction(PtdObject& obj) {
    auto* gravityable = obj.ComponentSystem().GetComponent<IGravityable>();
    if (!gravityable) return;
    gravityable->SetShouldFall(true);
    obj.SetIsInAction(true);
    m_gravityables.AddComponent(gravityable);
}

void PtdGroundController::OnProcessedComponent(IComponent& comp) {
    PtdObject* owner = comp.Owner();
    auto* gravityable = owner ? owner->ComponentSystem().GetComponent<IGravityable>() : nullptr;
    if (!gravityable) return;
    gravityable->SetShouldFall(false);
    m_gravityables.RemoveComponent(gravityable);
}

// Over a copy: a rest reported to the other controllers may end other falls meanwhile.
void PtdGroundController::UpdateController(float dt) {
    for (IGravityable* gravityable : m_gravityables.Components()) {
        if (!gravityable->ShouldFall()) continue;
        if (gravityable->BeganLanded()) {
            Land(*gravityable, dt);
        } else {
            Fall(*gravityable, dt);
        }
    }
}

void PtdGroundController::Fall(IGravityable& gravityable, float dt) {
    gravityable.OnFalling(dt);
    for (IGroundable* groundable : m_groundables.Components()) {
        if (!groundable->IsGrounded(gravityable)) continue;
        gravityable.SetBeganLanded(true);
        return;
    }
}

// A resting object stays known with its fall cleared, until a release sets it again.
void PtdGroundController::Land(IGravityable& gravityable, float dt) {
    if (!gravityable.HasGrounded(dt)) return;
    gravityable.SetShouldFall(false);
    gravityable.Owner()->SetIsInAction(false);
    m_controller.OnComponentProcessed(*this, gravityable);
}

}  // namespace quorvane::pretend
