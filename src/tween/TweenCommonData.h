#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::tween {

// What every tween component has: its id, and optionally another object to animate.
struct TweenCommonData {
    std::string m_id;
    platform::SceneObject* m_otherTarget = nullptr;

    // The other target when one is set, else the object the component sits on.
    platform::SceneObject& GetTweenObject(platform::SceneObject& go) const {
        return m_otherTarget ? *m_otherTarget : go;
    }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id).Field("m_otherTarget", &T::m_otherTarget);
    }
};

}  // namespace quorvane::tween
