#pragma once

#include "platform/core/LiveRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

class PtdObject;

// One object of a pool: where it waits, and what is sent when it is taken out.
struct PoolItemData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_item", &T::m_item).Field("m_onReleaseEv", &T::m_onReleaseEv);
    }

    // Records where the item waits: position, whole-degree rotation and parents.
    void InitPoolItem();
    // Shows it, out of the pool.
    void Release();
    // Back where it waited, at full size, shown or hidden as the pool's items are.
    void Retain(bool showOnStart);
    bool IsReleased() const { return m_isReleased; }

    PtdObject* m_item = nullptr;
    BaseSenderEv m_onReleaseEv;

private:
    platform::Vec2 m_originPos;
    float m_originRotation = 0.0f;
    platform::LiveRef<PtdObject> m_originParent;
    platform::Ref<platform::SceneObject> m_originTrasformParent;
    bool m_isReleased = false;
};

}  // namespace quorvane::pretend
