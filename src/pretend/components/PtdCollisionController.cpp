/*
 * Collects colliders as components are retained and turns each released object into a task that
 * pairs its active colliders with nearby candidates. The frame update checks the live tasks, and a
 * hit ends its task and is reported to the game controller. Tasks are only marked as ended along
 * the way; the end of the update is the one place that removes them.
 */
#include "src/pretend/components/PtdCollisionController.h"

#include <algorithm>

#include "src/pretend/ComparisonType.h"
#include "src/pretend/IGameController.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

namespace {

// Candidates whose object centre lies closer than this to the released object's are tested first.
constexpr float NearDistance = 100.0f;

}  // namespace

void PtdCollisionController::RetainComponent(IComponent& comp) {
    if (auto* collider = dynamic_cast<ICollider*>(&comp)) m_colliders.AddComponent(collider);
}

std::vector<ICollider*> PtdCollisionController::FindCandidates(const PtdObject& obj) const {
    const util::CenteredRect dropped = util::RectAgainstRoot(*obj.RootTransform());
    std::vector<ICollider*> candidates;
    for (ICollider* collider : m_colliders.Components()) {
        const PtdObject* owner = collider->Owner();
        // An object must not land on itself, so colliders with its own object id are passed over.
        if (!owner || IsEqual(owner->ObjectId(), obj.ObjectId())) continue;
        const util::CenteredRect other = util::RectAgainstRoot(*owner->RootTransform());
        // Level with the dropped object, so only the horizontal extents decide.
        const util::CenteredRect level{{other.center.x, dropped.center.y}, other.size};
        // With both 100 wide, centres 90 apart horizontally overlap and centres 120 apart do not,
        // however far apart they are vertically.
        if (!util::Intersects(dropped, level)) continue;
        const platform::Vec2 offset = other.center - dropped.center;
        // Compares squares, which needs no root: an offset of (60, 70) gives 8500, under 10000 and
        // so near, while (60, 90) gives 11700 and is far. Height counts here, unlike in the
        // overlap test.
        const bool isNear = offset.x * offset.x + offset.y * offset.y < NearDistance * NearDistance;
        // Near colliders go to the front, so the last one found leads: near A, far B, near C
        // become C, A, B.
        candidates.insert(isNear ? candidates.begin() : candidates.end(), collider);
    }
    return candidates;
}

void PtdCollisionController::ProcessInteraction(PtdObject& obj) {
    std::vector<ICollider*> targets = obj.ComponentSystem().GetComponents<ICollider>();
    std::erase_if(targets, [](const ICollider* target) { return !target->IsActive(); });
    // The candidates are fixed at this moment; a collider retained later is not part of this task.
    m_collisionTasks.push_back(std::make_unique<CollisionTask>(obj, targets, FindCandidates(obj)));
}

void PtdCollisionController::OnProcessedComponent(IComponent& comp) {
    const PtdObject* processed = comp.Owner();
    if (!processed) return;
    for (const std::unique_ptr<CollisionTask>& task : m_collisionTasks) {
        const PtdObject* owner = task->Owner();
        // Ends every task of the same object, not just one, and leaves the removal to
        // UpdateController, which may be in the middle of its loop.
        if (owner && owner->ObjectId() == processed->ObjectId()) task->End();
    }
}

// Ended tasks are dropped after the pass: a hit's reactions may end or add tasks meanwhile.
void PtdCollisionController::UpdateController(float) {
    bool areasNoted = false;
    // Indexed, with the size read anew each round, because a reaction may append tasks and that
    // would invalidate iterators. The reference to the task survives such growth, since the vector
    // holds pointers.
    for (size_t i = 0; i < m_collisionTasks.size(); ++i) {
        CollisionTask& task = *m_collisionTasks[i];
        if (task.IsEnded()) continue;
        // The areas are noted only once a live task needs them, so a frame without one costs no
        // rebuild.
        if (!areasNoted) {
            m_broadPhase.Rebuild(m_colliders.Components());
            areasNoted = true;
        }
        if (ICollider* hit = task.CheckCollision(m_broadPhase)) {
            // Ended before the hit is reported, so this task already counts as finished while the
            // reactions run.
            task.End();
            m_gameController.OnComponentProcessed(*this, *hit);
            // Reactions may have moved or changed areas, so the next live task gets a fresh
            // rebuild.
            areasNoted = false;
        }
    }
    std::erase_if(m_collisionTasks, [](const std::unique_ptr<CollisionTask>& task) {
        return task->IsEnded() || !task->Owner();
    });
}

}  // namespace quorvane::pretend
