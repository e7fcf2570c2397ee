#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::ui {

// Who a screen is to its view manager.
struct ViewData {
    std::string m_viewId;
    bool m_isDefault = false;  // shown at start

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_viewId", &T::m_viewId).Field("m_isDefault", &T::m_isDefault);
    }
};

}  // namespace quorvane::ui
