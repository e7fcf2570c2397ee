#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/SpriteCodec.h"

namespace quorvane::pretend {

// A picture by an id of its own.
struct SpriteData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id).Field("m_sprite", &T::m_sprite);
    }

    std::string m_id;
    platform::SpritePtr m_sprite;
};

}  // namespace quorvane::pretend
