#pragma once

#include <vector>

#include "platform/core/LiveRef.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/ICollider.h"

namespace quorvane::pretend {

// One released object waiting to land: its active colliders against the candidates
// found at the release, tried again every frame until a trigger fires.
class CollisionTask {
public:
    CollisionTask(PtdObject& owner, const std::vector<ICollider*>& targets,
                  const std::vector<ICollider*>& candidates);

    // The released object's collider whose pair fired, or none. Dormant while the object
    // is in action; an inactive candidate is passed over until it is active again.
    ICollider* CheckCollision();

    PtdObject* Owner() const { return m_owner.Get(); }
    bool IsEnded() const { return m_isEnded; }
    void End() { m_isEnded = true; }

private:
    // Tests every area pair of the two, in list order.
    bool CheckPair(ICollider& target, ICollider& candidate);

    std::vector<platform::LiveRef<ICollider>> m_checkedColliders;
    std::vector<platform::LiveRef<ICollider>> m_targets;
    platform::LiveRef<PtdObject> m_owner;
    bool m_isEnded = false;
};

}  // namespace quorvane::pretend
