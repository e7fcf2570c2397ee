#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::pretend {

// Marks the image on its object to be filled, when the scene wakes, from the file m_path of the
// sprite loader controller's folder in the persistent data folder.
class PtdSpriteLoader : public platform::Component {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_path", &T::m_path);
    }

    std::string m_path;
};

// Marks the sprite animation on its object: frame j takes the file m_path[j] of the sprite loader
// controller's folder; an empty entry leaves that frame as authored.
class PtdTweenSpriteLoader : public platform::Component {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_path", &T::m_path);
    }

    std::vector<std::string> m_path;
};

}  // namespace quorvane::pretend
