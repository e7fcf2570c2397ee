#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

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
