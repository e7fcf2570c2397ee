#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// Fades a whole subtree, and can take it out of touch handling.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;          // multiplies the alpha of everything below
    bool interactable = true;    // false: bound buttons below do nothing
    bool blocksRaycasts = true;  // false: nothing below catches touches

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("alpha", &T::alpha)
            .Field("interactable", &T::interactable)
            .Field("blocksRaycasts", &T::blocksRaycasts);
    }
};

// False when a canvas group on the object or above it says not interactable.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace platform
