/*
 * Matches a pair of touching areas against its triggers and sends the event of the one that fits.
 * The same list of areas, completed with the runtime ones at init, also answers where a saved
 * object belongs. Init therefore has to run before a saved runtime area can be found.
 */
#include "src/pretend/components/PtdCollider.h"

#include "src/pretend/PtdObject.h"
#include "src/pretend/components/CollisionSenderEv.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

void PtdCollider::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (m_hasRuntimeCollider) {
        for (const RuntimeColliderData& runtime : m_runtimeColliders) {
            // An entry that yields no area is left out, so the list holds no null from here.
            if (platform::RectTransform* area = runtime.CreateArea())
                m_colliders.emplace_back(runtime.m_id, area);
        }
    }
    m_rootRectTransform = &Transform();
}

const CollisionData* PtdCollider::FindTrigger(const OnCollideData& collideData) const {
    for (const CollisionData& trigger : m_collisionTriggers) {
        // Both ids must match, each by its own comparison type. The order of m_collisionTriggers
        // is the priority: a broad trigger placed early hides a narrower one after it.
        if (Matches(collideData.m_colliderData.m_id, trigger.m_colliderId, trigger.m_comparisonCollider) &&
            Matches(collideData.m_otherColliderData.m_id, trigger.m_otherColliderId,
                    trigger.m_comparisonOther)) {
            return &trigger;
        }
    }
    return nullptr;
}

bool PtdCollider::ShouldCollide(const OnCollideData& collideData) {
    const CollisionData* trigger = FindTrigger(collideData);
    if (!trigger) return false;
    const CollisionSenderEv ev(trigger->m_senderEv, collideData);
    // This collider can be either half of the pair, so it compares itself with m_collider to find
    // out which half is the other one.
    const bool isReleasedSide = collideData.m_collider == static_cast<ICollider*>(this);
    ICollider* otherSide = isReleasedSide ? collideData.m_otherCollider : collideData.m_collider;
    if (PtdObject* otherOwner = otherSide->Owner()) otherOwner->OnReceiveEvent(ev, EventScope::Internal);
    BroadcastEvent(ev);
    return true;
}

std::optional<ParentAreaData> PtdCollider::ProvideData(const SaveObjectData& data) {
    std::string parentId;
    std::string areaId;
    // The record must name this owner as parent and also hold an area id; failing either, the
    // result is empty.
    if (!Owner() || !data.TryGetString(SaveKeys::Parent, parentId) ||
        !IsEqual(parentId, Owner()->ObjectId()) || !data.TryGetString(SaveKeys::ColliderArea, areaId)) {
        return std::nullopt;
    }
    for (const ColliderData& collider : m_colliders) {
        // The first equal id wins, so an authored area takes precedence over a runtime area with
        // the same id.
        if (IsEqual(collider.m_id, areaId)) return ParentAreaData(collider.m_area);
    }
    return std::nullopt;
}

POSY_REGISTER_TYPE(PtdCollider)

}  // namespace quorvane::pretend
