#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace tumblewick::posyvale {

// A sound the menu plays when it starts, after its delay.
struct MenuStartSfx {
    std::string m_sfxName;
    float m_delay = 0.0f;  // seconds

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sfxName", &T::m_sfxName).Field("m_delay", &T::m_delay);
    }
};

}  // namespace tumblewick::posyvale
