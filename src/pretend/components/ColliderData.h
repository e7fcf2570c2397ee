/*
 * Pairs an id with the rect transform that marks out one area of a collider.
 */
#pragma once

#include <string>

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::pretend {

// One named rectangular area of a collider.
struct ColliderData {
    ColliderData() = default;
    ColliderData(std::string id, platform::RectTransform* area) : m_id(std::move(id)), m_area(area) {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id).Field("m_area", &T::m_area);
    }

    std::string m_id;
    // Not owned. When null, CollisionBroadPhase records no rectangle but keeps the entry's index.
    platform::RectTransform* m_area = nullptr;
};

}  // namespace quorvane::pretend
