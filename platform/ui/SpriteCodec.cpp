#include "platform/ui/SpriteCodec.h"

#include <nlohmann/json.hpp>

namespace platform {

void FieldCodec<SpritePtr>::Read(const Json& j, SpritePtr& out, ReadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected a sprite name, got ") + detail::JsonKind(j));
        return;
    }
    const std::string name = j.get<std::string>();
    // Pack pictures arrive after the first start: their names are held against the art lists.
    if (ctx.Content() && !ctx.Content()->HasSprite(name)) {
        ctx.Error("no sprite \"" + name + "\" among the program's sprites or the packs' art lists");
    }
    if (SpriteSource* source = Sprites()) {
        if (SpritePtr sprite = source->Load(name)) {
            out = std::move(sprite);
            return;
        }
    }
    // Not found (or nothing draws): the name is kept so the element can still say what it wanted.
    out = std::make_shared<Sprite>(Sprite{name, 0, 0, nullptr});
}

}  // namespace platform
