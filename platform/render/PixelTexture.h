#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// One pixel, 8 bits a channel.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// Decoded pixels kept in memory: RGBA bytes, rows from the top. The renderer
// uploads them when first drawn, so decoding needs no renderer (headless or not).
class PixelTexture : public Texture {
public:
    // `rgba` holds width * height * 4 bytes; anything else leaves an empty texture.
    PixelTexture(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::span<const std::uint8_t> Bytes() const { return rgba_; }
    int Pitch() const { return width_ * 4; }
    // (0, 0) is the top-left pixel; outside the picture a transparent black.
    Rgba8 At(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

// A sprite over the whole texture, named as asked.
SpritePtr MakeSprite(std::string name, std::shared_ptr<PixelTexture> texture);

}  // namespace platform
