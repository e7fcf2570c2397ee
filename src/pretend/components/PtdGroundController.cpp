#include "src/pretend/components/PtdGroundController.h"

#include <algorithm>

#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

void PtdGroundController::RetainComponent(IComponent& item) {
    if (auto* groundable = dynamic_cast<IGroundable*>(&item)) m_groundables.AddComponent(groundable);
}

void PtdGroundController::BeginInteraction(PtdObject& obj) {
    if (auto* gravityable = obj.ComponentSystem().GetComponent<IGravityable>())
        gravityable->SetShouldFall(false);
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

namespace {

// The object's lower edge is past the bottom of the screen.
bool BelowScreen(const IGravityable& gravityable) {
    const platform::RectTransform* object = gravityable.GroundedArea();
    if (!object) return false;
    const util::CenteredRect rect = util::RectAgainstRoot(*object);
    const float screenBottom = -util::RootTransformOf(*object).Size().y * 0.5f;
    return rect.center.y - rect.size.y * 0.5f < screenBottom;
}

}  // namespace

void PtdGroundController::Fall(IGravityable& gravityable, float dt) {
    gravityable.OnFalling(dt);
    for (IGroundable* groundable : m_groundables.Components()) {
        if (!groundable->IsGrounded(gravityable)) continue;
        gravityable.SetBeganLanded(true);
        return;
    }
    // Nothing would ever stop it, and its position would be saved wherever it had got to: the
    // screen's bottom edge is its ground, and the landing pushes it back up onto the screen.
    if (BelowScreen(gravityable) && !AnyGroundBelow(gravityable)) gravityable.SetBeganLanded(true);
}

bool PtdGroundController::AnyGroundBelow(const IGravityable& gravityable) const {
    const auto& grounds = m_groundables.Components();
    return std::any_of(grounds.begin(), grounds.end(),
                       [&](const IGroundable* ground) { return ground->IsBelow(gravityable); });
}

// A resting object stays known with its fall cleared, until a release sets it again.
void PtdGroundController::Land(IGravityable& gravityable, float dt) {
    if (!gravityable.HasGrounded(dt)) return;
    gravityable.SetShouldFall(false);
    gravityable.Owner()->SetIsInAction(false);
    m_controller.OnComponentProcessed(*this, gravityable);
}

}  // namespace quorvane::pretend
