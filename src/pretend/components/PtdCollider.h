#pragma once

#include <optional>
#include <vector>

#include "platform/core/RectTransform.h"
#include "src/pretend/IDataProvider.h"
#include "src/pretend/ParentAreaData.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/CollisionData.h"
#include "src/pretend/components/ICollider.h"
#include "src/pretend/components/RuntimeColliderData.h"

namespace quorvane::pretend {

// Named areas that released objects land on, and the triggers that say what a landing
// means. It also tells a restoring object which of its areas it was left in.
class PtdCollider : public PtdComponentActive, public ICollider, public IDataProvider<ParentAreaData> {
public:
    // Makes the runtime areas (appended to the authored ones) and takes the own transform.
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    const std::vector<ColliderData>& Colliders() const override { return m_colliders; }
    // The first trigger that matches the pair's area ids sends its event, first to the
    // pair's other object alone and then to every object.
    bool ShouldCollide(const OnCollideData& collideData) override;
    // For a record whose parent is this collider's owner: the saved area, by its id.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    platform::RectTransform* RootRectTransform() const { return m_rootRectTransform; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_colliders", &T::m_colliders)
            .Field("m_hasRuntimeCollider", &T::m_hasRuntimeCollider)
            .Field("m_runtimeColliders", &T::m_runtimeColliders)
            .Field("m_collisionTriggers", &T::m_collisionTriggers);
    }

    std::vector<ColliderData> m_colliders;
    bool m_hasRuntimeCollider = false;
    std::vector<RuntimeColliderData> m_runtimeColliders;
    std::vector<CollisionData> m_collisionTriggers;

private:
    const CollisionData* FindTrigger(const OnCollideData& collideData) const;

    platform::RectTransform* m_rootRectTransform = nullptr;
};

}  // namespace quorvane::pretend
