/*
 * Tests one released object's colliders against its list of candidates and reports the first
 * target whose pair fires. Each check asks the broad phase which colliders lie near a target's
 * areas, turns them back into positions in the candidate list, and tests those pairs in list
 * order. Both lists hold live references that are resolved again on each check, so a collider that
 * has gone since the release is passed over.
 */
#include "src/pretend/components/CollisionTask.h"

#include <algorithm>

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

const std::vector<std::pair<const ICollider*, std::uint32_t>>& CollisionTask::CandidateOrder() {
    // Built once and kept, which works because the candidate list is filled in the constructor and
    // not changed after it. Sorting by address and then by index puts repeated entries of one
    // collider side by side.
    if (m_candidateOrder.empty() && !m_checkedColliders.empty()) {
        for (size_t c = 0; c < m_checkedColliders.size(); ++c)
            m_candidateOrder.emplace_back(m_checkedColliders[c].Address(), static_cast<std::uint32_t>(c));
        std::sort(m_candidateOrder.begin(), m_candidateOrder.end());
    }
    return m_candidateOrder;
}

ICollider* CollisionTask::CheckCollision(const CollisionBroadPhase& near) {
    for (size_t t = 0; t < m_targets.size(); ++t) {
        ICollider* target = m_targets[t].Get();
        if (!target || !InScene(*target) || target->Owner()->IsInAction()) continue;
        // The candidates near any of the target's areas, back in the task's order.
        m_nearOrder.clear();
        const auto& order = CandidateOrder();
        for (const ColliderData& area : target->Colliders()) {
            if (!area.m_area) continue;
            near.CollidersNear(util::RectAgainstRoot(*area.m_area), m_near);
            for (const ICollider* collider : m_near) {
                // Searching with index 0 lands on the collider's first entry, and the loop then
                // takes its repeats too. With candidates B, A, B and A at the lower address, the
                // order is (A,1), (B,0), (B,2), so B yields 0 and 2. A collider that is not a
                // candidate of this task yields nothing.
                auto at =
                    std::lower_bound(order.begin(), order.end(), std::make_pair(collider, std::uint32_t{0}));
                for (; at != order.end() && at->first == collider; ++at) m_nearOrder.push_back(at->second);
            }
        }
        // The broad phase answers in no particular order, and two areas of one target may name the
        // same candidate. Indices 4, 1 and again 4 become 1, 4, so each candidate is tested once
        // and the earlier one wins.
        std::sort(m_nearOrder.begin(), m_nearOrder.end());
        m_nearOrder.erase(std::unique(m_nearOrder.begin(), m_nearOrder.end()), m_nearOrder.end());
        for (const std::uint32_t c : m_nearOrder) {
            ICollider* candidate = m_checkedColliders[c].Get();
            if (candidate && candidate->IsActive() && InScene(*candidate) &&
                CheckPair(*target, *candidate, near))
                return target;
        }
    }
    return nullptr;
}

bool CollisionTask::CheckPair(ICollider& target, ICollider& candidate, const CollisionBroadPhase& near) {
    const std::vector<ColliderData>& otherAreas = candidate.Colliders();
    for (const ColliderData& area : target.Colliders()) {
        if (!area.m_area) continue;
        const util::CenteredRect areaRect = util::RectAgainstRoot(*area.m_area);
        for (size_t o = 0; o < otherAreas.size(); ++o) {
            const ColliderData& otherArea = otherAreas[o];
            if (!otherArea.m_area) continue;
            // The candidate's rectangle dates from the last rebuild, while the target's is
            // measured now. Without a kept rectangle the candidate's is measured now as well.
            const util::CenteredRect* kept = near.AreaRect(candidate, o);
            const util::CenteredRect otherRect = kept ? *kept : util::RectAgainstRoot(*otherArea.m_area);
            if (!util::Intersects(areaRect, otherRect)) continue;
            // Made only once the rectangles meet, because the pair copies the data of both areas.
            const OnCollideData pair{&target, area, &candidate, otherArea};
            if (pair.IsSticking()) continue;
            // Only the first side whose trigger fires sends: the released object's has priority.
            if (target.ShouldCollide(pair) || candidate.ShouldCollide(pair)) return true;
        }
    }
    return false;
}

}  // namespace quorvane::pretend
