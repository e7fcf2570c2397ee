#include "src/pretend/components/CollisionTask.h"

#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

namespace {

std::vector<platform::LiveRef<ICollider>> Refs(const std::vector<ICollider*>& colliders) {
    return {colliders.begin(), colliders.end()};
}

// Still part of the scene: an object destroyed this frame is gone for collisions at once.
bool InScene(const ICollider& collider) {
    const PtdObject* owner = collider.Owner();
    return owner && !owner->Object()->IsDestroyed();
}

}  // namespace

CollisionTask::CollisionTask(PtdObject& owner, const std::vector<ICollider*>& targets,
                             const std::vector<ICollider*>& candidates)
    : m_checkedColliders(Refs(candidates)), m_targets(Refs(targets)), m_owner(&owner) {}

ICollider* CollisionTask::CheckCollision() {
    for (size_t t = 0; t < m_targets.size(); ++t) {
        ICollider* target = m_targets[t].Get();
        if (!target || !InScene(*target) || target->Owner()->IsInAction()) continue;
        for (size_t c = 0; c < m_checkedColliders.size(); ++c) {
            ICollider* candidate = m_checkedColliders[c].Get();
            if (candidate && candidate->IsActive() && InScene(*candidate) && CheckPair(*target, *candidate))
                return target;
        }
    }
    return nullptr;
}

bool CollisionTask::CheckPair(ICollider& target, ICollider& candidate) {
    for (const ColliderData& area : target.Colliders()) {
        if (!area.m_area) continue;
        const util::CenteredRect areaRect = util::RectAgainstRoot(*area.m_area);
        for (const ColliderData& otherArea : candidate.Colliders()) {
            if (!otherArea.m_area || !util::Intersects(areaRect, util::RectAgainstRoot(*otherArea.m_area)))
                continue;
            const OnCollideData pair{&target, area, &candidate, otherArea};
            if (pair.IsSticking()) continue;
            // Only the first side whose trigger fires sends: the released object's has priority.
            if (target.ShouldCollide(pair) || candidate.ShouldCollide(pair)) return true;
        }
    }
    return false;
}

}  // namespace quorvane::pretend
