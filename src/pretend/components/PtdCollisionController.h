#pragma once

#include <memory>
#include <vector>

#include "src/pretend/CComponentable.h"
#include "src/pretend/IComponentController.h"
#include "src/pretend/components/CollisionBroadPhase.h"
#include "src/pretend/components/CollisionTask.h"
#include "src/pretend/components/ICollider.h"

namespace quorvane::pretend {

class IGameController;

// Tests each released object against the colliders above and below it, every frame,
// until one of their triggers fires; then tells the other controllers that the object
// was processed. While tasks are pending, each frame first notes where every area is, so
// a task tests only the candidates that come near; a hit's reactions may move anything,
// so the areas are noted again after one.
class PtdCollisionController : public IComponentController {
public:
    explicit PtdCollisionController(IGameController& gameController) : m_gameController(gameController) {}

    void BeginInteraction(PtdObject&) override {}
    // A new task for the released object; an earlier pending one of it stays beside it.
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& comp) override;
    // Ends every pending task of the same object.
    void OnProcessedComponent(IComponent& comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

private:
    // The scene's colliders that overlap obj horizontally, the ones near it first.
    std::vector<ICollider*> FindCandidates(const PtdObject& obj) const;

    CComponentable<ICollider> m_colliders{false};
    CollisionBroadPhase m_broadPhase;
    // Owned one by one, so a task stays put while a reaction to its hit adds another.
    std::vector<std::unique_ptr<CollisionTask>> m_collisionTasks;
    IGameController& m_gameController;
};

}  // namespace quorvane::pretend
