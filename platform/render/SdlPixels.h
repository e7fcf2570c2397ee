#pragma once

// SDL-side helpers for the render and text code; not for use outside platform/.

#include <SDL.h>

#include <memory>

#include "platform/render/PixelTexture.h"

namespace platform::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A new RGBA32 surface, cleared to transparent black.
SurfacePtr MakeRgbaSurface(int width, int height);
// The surface's pixels as RGBA bytes (converted when needed); none when it cannot be converted.
std::shared_ptr<PixelTexture> ToPixelTexture(SDL_Surface* surface);

// Loads SDL_image's PNG and JPEG decoders once, before any worker thread may use them.
void EnsureImageCodecs();

}  // namespace platform::sdl
