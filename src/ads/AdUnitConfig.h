#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::ads {

// How one network serves one kind of advertisement: its unit, its place in the waterfall
// (lowest first) and whether it is loaded at all.
struct AdUnitConfig {
    std::string m_unitId;
    int m_showOrder = 1;
    bool m_shouldLoad = false;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_unitId", &T::m_unitId)
            .Field("m_showOrder", &T::m_showOrder)
            .Field("m_shouldLoad", &T::m_shouldLoad);
    }
};

}  // namespace quorvane::ads
