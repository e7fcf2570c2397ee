#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/audio/SfxData.h"

namespace quorvane::ui {

// A switch to one screen: which, whether it is shown or hidden, and the sound of the tap.
struct ViewNavigatorData {
    std::string m_viewId;
    bool m_flag = false;  // show when true, hide when false
    audio::SfxData m_sfx;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_viewId", &T::m_viewId).Field("m_flag", &T::m_flag).Field("m_sfx", &T::m_sfx);
    }
};

}  // namespace quorvane::ui
