#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// Something drawn in a canvas: it has a colour and may catch touches.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether touches hit it; its alpha does not matter, invisible targets still catch.
    bool raycastTarget = true;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
    }
};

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

// Sprites are named in scene files; they resolve through the sprite source when one is set.
template <>
struct FieldCodec<SpritePtr> {
    static void Read(const Json& j, SpritePtr& out, ReadContext& ctx);
    static std::string TypeName() { return "sprite name"; }
    static void Write(const SpritePtr& v, Json& out) {
        if (v) detail::SetString(out, v->name);
    }
    static void Copy(const SpritePtr& from, SpritePtr& to, const CloneMap&) { to = from; }
};

}  // namespace platform
