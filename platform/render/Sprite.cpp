/*
 * Holds one process-wide sprite source, null until set and not owned.
 */
#include "platform/render/Sprite.h"

namespace platform {

namespace {
SpriteSource* g_sprites = nullptr;
}

SpriteSource* Sprites() {
    return g_sprites;
}
void SetSprites(SpriteSource* source) {
    g_sprites = source;
}

}  // namespace platform
