/*
 * Cuts a sprite's name after its last slash, returning a view that is valid only while the name's
 * characters are.
 */
#include "src/util/SpriteNames.h"

namespace quorvane::util {

std::string_view SpriteName(const platform::Sprite& sprite) {
    const std::string_view name = sprite.name;
    const size_t slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace quorvane::util
