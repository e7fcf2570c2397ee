/*
 * Holds decoded pixels in one RGBA byte array and wraps a texture in a sprite of its size; a
 * texture whose byte count does not match its sides stays empty at 0 x 0.
 */
#include "platform/render/PixelTexture.h"

namespace platform {

PixelTexture::PixelTexture(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return;
    }
    width_ = width;
    height_ = height;
    rgba_ = std::move(rgba);
}

Rgba8 PixelTexture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
}

SpritePtr MakeSprite(std::string name, std::shared_ptr<PixelTexture> texture) {
    // Both sides are read before texture is moved from below; no texture gives a 0 x 0 sprite.
    const int w = texture ? texture->Width() : 0;
    const int h = texture ? texture->Height() : 0;
    return std::make_shared<const Sprite>(Sprite{std::move(name), w, h, std::move(texture)});
}

}  // namespace platform
