#pragma once

#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteCodec.h"

namespace platform {

// A sprite, tinted by the colour; with no sprite, a plain rectangle in the colour.
class Image : public Graphic {
public:
    SpritePtr sprite;
    bool preserveAspect = false;

    // By name through the sprite source; a missing picture is logged and changes nothing.
    bool SetSpriteByName(std::string_view name);
    // The rect takes the sprite's own pixel size.
    void SetNativeSize();

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        Graphic::Describe(t);
        t.Field("sprite", &T::sprite).Field("preserveAspect", &T::preserveAspect);
    }
};

}  // namespace platform
