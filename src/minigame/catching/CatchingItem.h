#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/SpriteCodec.h"

namespace tumblewick::posyvale {

// A kind of falling item: its picture and what catching it scores.
struct CatchingItem {
    platform::SpritePtr img;
    int scoreGain = 0;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("img", &T::img).Field("scoreGain", &T::scoreGain);
    }
};

}  // namespace tumblewick::posyvale
