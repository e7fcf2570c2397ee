#pragma once

#include <string>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/components/AnchorType.h"

namespace quorvane::pretend {

// An area made at init from another transform's size, for colliders and contact areas
// that must follow art whose size is only known in the scene.
struct RuntimeColliderData {
    // A new object named m_id under m_parent (its local values, not its world position,
    // are set), sized from m_reference and placed by m_anchor within the reference's height.
    // None, logged, when the reference or the parent is missing.
    platform::RectTransform* CreateArea() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_reference", &T::m_reference)
            .Field("m_parent", &T::m_parent)
            .Field("m_id", &T::m_id)
            .Field("m_sizeMultiplier", &T::m_sizeMultiplier)
            .Field("m_anchor", &T::m_anchor);
    }

    platform::RectTransform* m_reference = nullptr;
    platform::RectTransform* m_parent = nullptr;
    std::string m_id;
    platform::Vec2 m_sizeMultiplier{1.0f, 1.0f};
    AnchorType m_anchor = AnchorType::Center;
};

}  // namespace quorvane::pretend
