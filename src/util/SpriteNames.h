#pragma once

#include <string_view>

#include "platform/render/Sprite.h"

namespace quorvane::util {

// A picture's own name, without the folders it was found in: "tulip" for "gameplay/flowers/tulip".
// Events and saved keys name pictures this way.
std::string_view SpriteName(const platform::Sprite& sprite);

}  // namespace quorvane::util
