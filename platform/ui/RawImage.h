#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A texture made at run time (a decoded picture file), drawn over the rect.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void SetNativeSize();

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        Graphic::Describe(t);
    }
};

}  // namespace platform
