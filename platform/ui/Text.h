#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label; it does not catch touches unless asked to.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font;  // a font name of the content; empty for the default chain
    int fontSize = 32;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        Graphic::Describe(t);
        t.Field("text", &T::text)
            .Field("font", &T::font)
            .Field("fontSize", &T::fontSize)
            .Field("alignment", &T::alignment)
            .Field("wrap", &T::wrap);
    }
};

}  // namespace platform
