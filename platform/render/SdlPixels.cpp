/*
 * Copies SDL surfaces into the tightly packed RGBA arrays of PixelTexture, creates cleared
 * surfaces in that same format, and starts SDL_image's decoders once per process.
 */
#include "platform/render/SdlPixels.h"

#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace platform::sdl {

SurfacePtr MakeRgbaSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

std::shared_ptr<PixelTexture> ToPixelTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // `converted` owns the new surface until the function returns; the caller's surface is
        // never freed here.
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return nullptr;
        surface = converted.get();
    }
    const size_t row = static_cast<size_t>(surface->w) * 4;
    std::vector<std::uint8_t> rgba(row * static_cast<size_t>(surface->h));
    if (SDL_LockSurface(surface) != 0) return nullptr;
    const auto* src = static_cast<const std::uint8_t*>(surface->pixels);
    // SDL may pad rows, so `pitch` can exceed the packed row: at width 3 each row gives 12 bytes,
    // even if the next one starts 16 bytes on.
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(rgba.data() + row * static_cast<size_t>(y),
                    src + static_cast<ptrdiff_t>(y) * surface->pitch, row);
    }
    SDL_UnlockSurface(surface);
    return std::make_shared<PixelTexture>(surface->w, surface->h, std::move(rgba));
}

void EnsureImageCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace platform::sdl
