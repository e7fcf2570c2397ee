#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/LiveRef.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/CollisionBroadPhase.h"
#include "src/pretend/components/ICollider.h"

namespace quorvane::pretend {

// One released object waiting to land: its active colliders against the candidates
// found at the release, tried again every frame until a trigger fires.
class CollisionTask {
public:
    CollisionTask(PtdObject& owner, const std::vector<ICollider*>& targets,
                  const std::vector<ICollider*>& candidates);

    // The released object's collider whose pair fired, or none. Dormant while the object
    // is in action; an inactive candidate is passed over until it is active again. Pairs are
    // tried in the same order as ever (targets, then candidates in the task's order, then their
    // areas), but only with the candidates `near` says may touch, on its rectangles.
    ICollider* CheckCollision(const CollisionBroadPhase& near);

    PtdObject* Owner() const { return m_owner.Get(); }
    bool IsEnded() const { return m_isEnded; }
    void End() { m_isEnded = true; }

private:
    // Tests every area pair of the two, in list order.
    bool CheckPair(ICollider& target, ICollider& candidate, const CollisionBroadPhase& near);
    // Where each candidate is in m_checkedColliders, by address; made at the first check.
    const std::vector<std::pair<const ICollider*, std::uint32_t>>& CandidateOrder();

    std::vector<platform::LiveRef<ICollider>> m_checkedColliders;
    std::vector<std::pair<const ICollider*, std::uint32_t>> m_candidateOrder;
    // Scratch lists of one check, kept to spare their allocations.
    std::vector<const ICollider*> m_near;
    std::vector<std::uint32_t> m_nearOrder;
    std::vector<platform::LiveRef<ICollider>> m_targets;
    platform::LiveRef<PtdObject> m_owner;
    bool m_isEnded = false;
};

}  // namespace quorvane::pretend
