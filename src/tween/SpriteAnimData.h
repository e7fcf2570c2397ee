#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/SpriteCodec.h"

namespace quorvane::tween {

// One picture of a sprite animation and how long it shows.
struct SpriteAnimData {
    platform::SpritePtr m_sprite;
    float m_duration = 0.0f;  // seconds
    float m_maxSize = 0.0f;   // the larger side is shrunk to this; 0 or less keeps the picture's size

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sprite", &T::m_sprite)
            .Field("m_duration", &T::m_duration)
            .Field("m_maxSize", &T::m_maxSize);
    }
};

}  // namespace quorvane::tween
