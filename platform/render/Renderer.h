#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Vector.h"
#include "platform/render/PixelTexture.h"
#include "platform/render/ScreenFrame.h"

struct SDL_Renderer;

namespace platform {

class World;
class TextRenderer;

// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;        // textured copies handed to SDL (plain rectangles included)
    int textRenders = 0;      // labels laid out and rasterised again
    int textureUploads = 0;   // pictures copied to the renderer for the first time
    int stretchedCopies = 0;  // pictures kept stretched to a size they are drawn at (software drawing)
};

// Draws a world through an SDL renderer it does not own: root canvases by sort
// order (ties in the world's root order), each canvas's tree depth first with
// later siblings on top. Inactive and destroyed objects and disabled components
// are skipped; canvas groups multiply the alpha of their subtree and masks clip
// it to their rectangle's screen bounds.
class Renderer {
public:
    // `frameFormat` is the SDL pixel format of what `target` draws into; frames are read back in it.
    Renderer(SDL_Renderer* target, std::uint32_t frameFormat);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the frame and draws every root canvas. Nothing is shown until the display presents.
    void Draw(World& world);
    const FrameStats& Stats() const;
    // The drawing surface in pixels.
    Vec2 OutputSize() const;
    // Copies the frame as drawn so far into `frame`, in the target's own format (its bytes are
    // reused when their size is right); false when it cannot be read back.
    bool ReadFrame(ScreenFrame& frame) const;
    // The same as opaque RGBA.
    std::shared_ptr<PixelTexture> ReadPixels() const;
    // The text renderer labels are drawn with, for its font folders.
    TextRenderer& Fonts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
