/*
 * Turns a world into SDL draw calls, one frame per Draw. Draw gathers and sorts the root canvases;
 * DrawCanvas starts the recursive DrawTree, which carries transform, alpha and clip downwards and
 * hands each enabled graphic to DrawGraphic. Pictures, particles and labels all end in DrawQuad,
 * where shapes reach SDL. The pending clear and the last applied clip are shared state: DrawQuad
 * settles the clear first and the clip second, because clearing also lifts the clip. Read-backs
 * take whatever the SDL renderer holds at that moment, so they belong after Draw.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/ScreenQuad.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Cached copies of dead textures and labels go this often.
constexpr long kSweepEveryFrames = 60;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The canvas's world space to screen pixels (y up); camera maps are a scale and a shift.
Affine WorldToScreenOf(const Canvas& canvas) {
    // Three probe points recover the map: taking away the mapped origin leaves the images of the
    // two unit vectors. If (0, 0) lands on (640, 360) and (1, 0) on (740, 360), the x column is
    // (100, 0).
    const Vec2 origin = canvas.WorldToScreen({0, 0});
    const Vec2 x = canvas.WorldToScreen({1, 0}) - origin;
    const Vec2 y = canvas.WorldToScreen({0, 1}) - origin;
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

// Starts at the parent because DrawTree applies the object's own groups; including them here would
// count them twice. Two enabled groups of 0.5 above the object give 0.25.
float AlphaAbove(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (g->Enabled()) alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        }
    }
    return alpha;
}

// The largest rectangle of the sprite's proportions inside the rect, centred.
Rect FitAspect(const Rect& rect, int width, int height) {
    // This also keeps the divisions below away from a zero height or a zero aspect.
    if (width <= 0 || height <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    Vec2 size = rect.size;
    // Only the side with room to spare shrinks. For a square picture, a 200 by 100 rect has 2 > 1
    // and its width drops to 100; a 100 by 200 rect has 0.5 and its height drops to 100.
    if (size.x / size.y > aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    return {rect.center() - size * 0.5f, size};
}

TextJustify JustifyOf(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return TextJustify::Left;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return TextJustify::Right;
        default:
            return TextJustify::Center;
    }
}

// 0 bottom, 0.5 middle, 1 top.
float VerticalOf(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return 1.0f;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 0.0f;
        default:
            return 0.5f;
    }
}

// The share of the spare width that goes to the left of a text block; DrawText multiplies it by
// the slack.
float HorizontalOf(TextJustify j) {
    return j == TextJustify::Left ? 0.0f : j == TextJustify::Right ? 1.0f : 0.5f;
}

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* sdl;
    std::uint32_t frameFormat;
    // Must stay declared above `labels`, whose constructor is handed it: members are built in
    // declaration order.
    TextRenderer text;
    TextureCache textures;
    TextCache labels;
    FrameStats stats;
    long frame = 0;
    // The world and its count of scene loads at the last frame: stretched copies go with the scene.
    const World* lastWorld = nullptr;
    int lastScenesLoaded = -1;
    // Taken from the output size at the start of Draw; it flips y-up coordinates into SDL's y-down
    // ones.
    float screenHeight = 0;
    PixelRect screen;
    // What SDL's clip was last set to, with nullopt for no clip. ApplyClip trusts it to skip
    // repeats, so a change of SDL's clip must be recorded here too.
    std::optional<PixelRect> appliedClip;
    Color background;
    // True from the start of a frame's drawing until the first visible quad, or the end of the
    // frame, settles the clear.
    bool clearPending = false;

    Impl(SDL_Renderer* target, std::uint32_t format)
        : sdl(target), frameFormat(format), textures(target), labels(target, text) {}

    void Draw(World& world);
    void DrawCanvas(Canvas& canvas);
    void DrawTree(SceneObject& object, const Affine& parentWorld, const Affine& toScreen, float alpha,
                  std::optional<PixelRect> clip);
    void DrawGraphic(Graphic& graphic, const Affine& toScreen, const Rect& rect, float alpha,
                     const std::optional<PixelRect>& clip);
    void DrawParticles(const ParticleEffect& effect, const Affine& toScreen, Color tint,
                       const std::optional<PixelRect>& clip);
    void DrawText(platform::Text& label, const Affine& toScreen, const Rect& rect, Color tint,
                  const std::optional<PixelRect>& clip);
    // `picture`, when given, is what `texture` was uploaded from: a copy stretched to the drawn size may
    // stand in for it.
    void DrawQuad(SDL_Texture* texture, const Affine& toScreen, const Rect& rect, Color tint,
                  const std::optional<PixelRect>& clip, const std::shared_ptr<Texture>* picture = nullptr);
    void ApplyClip(const std::optional<PixelRect>& clip);
    // Clears the screen to the background before the frame's first drawing, unless that drawing covers it
    // all.
    void ClearUnlessCovered(bool covered);
};

void Renderer::Impl::Draw(World& world) {
    int w = 0;
    int h = 0;
    // Asked again each frame, so a resized output takes effect at the next Draw.
    SDL_GetRendererOutputSize(sdl, &w, &h);
    screenHeight = static_cast<float>(h);
    screen = {0, 0, w, h};
    stats = {};
    // The address alone would miss a new scene loaded into the same world, so the load count is
    // compared as well.
    if (&world != lastWorld || world.ScenesLoaded() != lastScenesLoaded) {
        textures.DropScaled();
        lastWorld = &world;
        lastScenesLoaded = world.ScenesLoaded();
    }
    textures.NextFrame();
    // Both counts restart here so that the stats copied at the end cover this frame alone.
    textures.ResetCount();
    labels.ResetCount();

    std::vector<Canvas*> canvases;
    for (SceneObject* root : world.Roots()) {
        root->Visit([&](SceneObject& o) {
            if (o.IsDestroyed() || !o.ActiveSelf()) return false;
            auto* canvas = o.GetComponent<Canvas>();
            // Canvases below another canvas draw as part of its tree.
            if (canvas && canvas->Enabled() && canvas->IsRoot()) canvases.push_back(canvas);
            // False at a disabled canvas too, so canvases beneath it are not gathered as separate
            // roots.
            return canvas == nullptr;
        });
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

    // The canvas drawn first decides the background, and only when it renders through a camera;
    // otherwise it stays black.
    background = Color::Black();
    if (!canvases.empty() && canvases.front()->renderMode == CanvasRenderMode::Camera &&
        canvases.front()->camera) {
        background = canvases.front()->camera->background;
    }
    // The clear waits for the first drawing: an opaque backdrop over the whole screen makes it needless.
    clearPending = true;
    for (Canvas* canvas : canvases) DrawCanvas(*canvas);
    // Clears the screen when no quad was drawn at all; after a drawn quad it does nothing.
    ClearUnlessCovered(false);
    // SDL keeps its clip between calls, so the last mask's rectangle is lifted before anyone else
    // draws.
    ApplyClip(std::nullopt);

    stats.textRenders = labels.RendersSinceReset();
    stats.textureUploads = textures.UploadsSinceReset();
    stats.stretchedCopies = textures.ScaledCopies();
    // The counter goes up before the test, so the first sweep comes at the end of frame 60, not
    // frame 1.
    if (++frame % kSweepEveryFrames == 0) {
        textures.Sweep();
        labels.Sweep();
    }
}

void Renderer::Impl::DrawCanvas(Canvas& canvas) {
    SceneObject& object = *canvas.Object();
    // DrawTree multiplies in the object's own local transform, so it must start from the parent's;
    // the object's own world matrix would apply that step twice.
    const Affine parentWorld = object.Parent() ? object.Parent()->Transform().LocalToWorld() : Affine{};
    DrawTree(object, parentWorld, WorldToScreenOf(canvas), AlphaAbove(object), std::nullopt);
}

// `alpha` and `clip` are taken by value: changes made here reach this object's graphics and its
// subtree, but not its siblings.
void Renderer::Impl::DrawTree(SceneObject& object, const Affine& parentWorld, const Affine& worldToScreen,
                              float alpha, std::optional<PixelRect> clip) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    const RectTransform& transform = object.Transform();
    const Affine world = parentWorld * transform.LocalToParent();
    // The product applies from right to left: local space to world, then world to screen.
    const Affine toScreen = worldToScreen * world;
    const Rect rect = transform.LocalRect();
    // Groups and masks are gathered in a pass of their own before anything draws, so one listed
    // after a graphic on the same object still affects it. An incoming alpha of 0.8 with a group
    // of 0.5 leaves 0.4.
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        } else if (dynamic_cast<const Mask*>(component.get())) {
            const PixelRect bounds = BoundsOf(toScreen, rect, screenHeight);
            // A nested mask can only narrow the clip it inherits, never widen it.
            clip = clip ? Intersect(*clip, bounds) : bounds;
        }
    }
    // Nothing below can show through a transparent group or an empty mask.
    if (alpha <= 0.0f || (clip && clip->Empty())) return;
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled()) {
            DrawGraphic(*graphic, toScreen, rect, alpha, clip);
        }
    }
    // Children come after the object's own graphics and so draw over them.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        DrawTree(*object.Child(i), world, worldToScreen, alpha, clip);
}

// Picks the drawing path by concrete type. Labels and particle effects have their own; any other
// graphic becomes one quad, filled with its tint when it has no picture.
void Renderer::Impl::DrawGraphic(Graphic& graphic, const Affine& toScreen, const Rect& rect, float alpha,
                                 const std::optional<PixelRect>& clip) {
    Color tint = graphic.color;
    // The tint carries the group alpha from here on, so the paths below need not know about
    // groups.
    tint.a *= alpha;
    if (tint.a <= 0.0f) return;
    if (auto* label = dynamic_cast<platform::Text*>(&graphic)) {
        DrawText(*label, toScreen, rect, tint, clip);
        return;
    }
    if (const auto* effect = dynamic_cast<const ParticleEffect*>(&graphic)) {
        DrawParticles(*effect, toScreen, tint, clip);
        return;
    }
    // Points at the shared_ptr held by the sprite or raw image instead of copying it, so it must
    // not be kept past this call.
    const std::shared_ptr<Texture>* picture = nullptr;
    Rect drawn = rect;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        // A sprite whose picture was never found draws as its plain colour.
        if (image->sprite && image->sprite->texture) {
            picture = &image->sprite->texture;
            if (image->preserveAspect) drawn = FitAspect(rect, image->sprite->width, image->sprite->height);
        }
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic); raw && raw->texture) {
        picture = &raw->texture;
    }
    SDL_Texture* texture = picture ? textures.Get(*picture) : nullptr;
    // A picture the cache has no texture for still draws as a rectangle of the tint, in the
    // aspect-fitted rect if one was worked out.
    if (texture) {
        DrawQuad(texture, toScreen, drawn, tint, clip, picture);
    } else {
        DrawQuad(textures.White(), toScreen, drawn, tint, clip);
    }
}

// Each live particle is a square of its size around its position, in the effect's own space.
void Renderer::Impl::DrawParticles(const ParticleEffect& effect, const Affine& toScreen, Color tint,
                                   const std::optional<PixelRect>& clip) {
    // Fetched once for the whole effect. The picture itself is not passed to DrawQuad, so
    // particles do not ask for stretched copies.
    SDL_Texture* texture =
        effect.sprite && effect.sprite->texture ? textures.Get(effect.sprite->texture) : textures.White();
    for (const Particle& particle : effect.Particles()) {
        const float size = effect.SizeOf(particle);
        if (size <= 0.0f) continue;
        const Color color = effect.ColorOf(particle) * tint;
        if (color.a <= 0.0f) continue;
        // A particle of size 10 at (50, 50) covers (45, 45) to (55, 55).
        const Rect square{particle.position - Vec2{size, size} * 0.5f, {size, size}};
        DrawQuad(texture, toScreen, square, color, clip);
    }
}

void Renderer::Impl::DrawText(platform::Text& label, const Affine& toScreen, const Rect& rect, Color tint,
                              const std::optional<PixelRect>& clip) {
    if (label.text.empty()) return;
    // Glyphs are rasterised at the size they take on screen, so they stay sharp under any canvas scale.
    const float pxPerUnitX = toScreen.ApplyVector({1, 0}).Length();
    // Lengths, not matrix entries, give the scale of a turned label: after a quarter turn at scale
    // 2, entry `a` is 0 but the length is still 2.
    const float pxPerUnitY = toScreen.ApplyVector({0, 1}).Length();
    // A collapsed axis has nothing to show and would divide by zero below.
    if (pxPerUnitX <= 0 || pxPerUnitY <= 0) return;
    TextKey key;
    key.text = label.text;
    key.style.font = label.font;
    // Height sets the glyph size: a font size of 24 at 1.5 pixels per unit is rasterised at 36.
    // The wrap width follows the x scale instead, and is 0 when wrapping is off.
    key.style.pixelSize = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * pxPerUnitY));
    key.style.wrapWidth = label.wrap ? static_cast<int>(std::lround(rect.size.x * pxPerUnitX)) : 0;
    key.style.justify = JustifyOf(label.alignment);
    // Small scales can round to nothing: a font size of 10 at 0.04 gives 0.4, which becomes 0.
    if (key.style.pixelSize <= 0) return;
    // The justification is read before the key is moved into the cache call below.
    const float horizontal = HorizontalOf(key.style.justify);
    const float vertical = VerticalOf(label.alignment);
    const DrawnText drawn = labels.Get(label, std::move(key));
    if (!drawn.texture) return;
    // The texture is measured in pixels, but DrawQuad applies `toScreen` again, so the size goes
    // back to local units: 90 pixels at 1.5 is 60 units.
    const Vec2 size{static_cast<float>(drawn.width) / pxPerUnitX,
                    static_cast<float>(drawn.height) / pxPerUnitY};
    // Negative when the text outgrows its rect, and the same fractions then share out the
    // overflow: centred text 120 wide in a rect of 100 starts 10 units left of it.
    const Vec2 slack = rect.size - size;
    Rect block{{rect.min.x + slack.x * horizontal, rect.min.y + slack.y * vertical}, size};
    // Unturned labels land on whole pixels: a half-pixel offset would blur every glyph.
    if (toScreen.b == 0 && toScreen.c == 0) {
        const Vec2 corner = toScreen.Apply(block.min);
        const Vec2 snapped{std::round(corner.x), std::round(corner.y)};
        // The correction is in pixels, so dividing by the signed scale turns it into local units:
        // a corner at 10.3 with scale 2 moves by -0.3 pixels, or -0.15 units. Neither divisor can
        // be zero, as both lengths were positive and `b` and `c` are zero.
        block.min += Vec2{(snapped.x - corner.x) / toScreen.a, (snapped.y - corner.y) / toScreen.d};
    }
    DrawQuad(drawn.texture, toScreen, block, tint, clip);
}

void Renderer::Impl::DrawQuad(SDL_Texture* texture, const Affine& toScreen, const Rect& rect, Color tint,
                              const std::optional<PixelRect>& clip, const std::shared_ptr<Texture>* picture) {
    if (!texture) return;
    const ScreenQuad quad = QuadOf(toScreen, rect, screenHeight);
    if (quad.size.x <= 0 || quad.size.y <= 0) return;
    // Tested before the clear is settled, so a quad that shows nothing does not use up the pending
    // clear.
    if (Intersect(BoundsOf(toScreen, rect, screenHeight), clip ? *clip : screen).Empty()) return;
    const SDL_FRect dst{quad.center.x - quad.size.x * 0.5f, quad.center.y - quad.size.y * 0.5f, quad.size.x,
                        quad.size.y};
    // The exact comparison holds for unturned quads: their x axis has y 0 and a positive x, so the
    // angle is zero, and a negated zero still equals 0.0.
    const bool upright = quad.angle == 0.0 && !quad.mirrored;
    const bool plain = texture == textures.White() && upright;
    // Opacity is judged on the rounded byte, so an alpha of 0.999 gives 255 and counts as opaque.
    const Uint8 alpha = Channel(tint.a);
    // Only an opaque, unclipped plain fill reaching all four screen edges replaces the clear. A
    // picture never does, since its pixels may let the background through.
    ClearUnlessCovered(plain && alpha == 255 && !clip && dst.x <= 0 && dst.y <= 0 &&
                       dst.x + dst.w >= static_cast<float>(screen.w) &&
                       dst.y + dst.h >= static_cast<float>(screen.h));
    // Has to follow the clear, which lifts SDL's clip.
    ApplyClip(clip);
    if (plain) {
        // A plain rectangle is a fill: far cheaper than stretching a pixel, exact under a clip, and an
        // opaque one needs no blending.
        SDL_SetRenderDrawBlendMode(sdl, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b), alpha);
        SDL_RenderFillRectF(sdl, &dst);
    } else {
        // The pixels SDL would draw the quad on: it cuts the rectangle to whole pixels toward zero.
        const SDL_Rect pixels{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                              static_cast<int>(dst.h)};
        // A turned quad is stretched before it is turned, so a copy spares that step too.
        SDL_Texture* stretched =
            picture && ((*picture)->Width() != pixels.w || (*picture)->Height() != pixels.h)
                ? textures.Scaled(*picture, pixels.w, pixels.h)
                : nullptr;
        // Stays null when no picture was passed, when the picture already has the drawn size, or
        // when the cache gives no copy; SDL then scales the original. A quad of 99.7 by 50.2 asks
        // for a copy of 99 by 50.
        if (stretched) texture = stretched;
        // Set after the swap so they land on the texture being drawn. SDL keeps both values on the
        // texture, so each draw sets them again instead of inheriting the previous tint.
        SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        if (stretched && upright) {
            SDL_RenderCopy(sdl, texture, nullptr, &pixels);
        } else if (upright) {
            SDL_RenderCopyF(sdl, texture, nullptr, &dst);
        } else {
            // Software turns a picture through temporary surfaces, and a smooth turn of one large picture
            // (a wobble after a drop) costs more than the rest of the frame: turned pictures are sampled
            // nearest there. Pictures only mirrored keep their filter.
            SDL_ScaleMode mode = SDL_ScaleModeLinear;
            // The query stands last so that a failed one leaves `nearest` false: the filter is
            // changed only when the old mode is known and can be put back.
            const bool nearest =
                textures.InSoftware() && quad.angle != 0.0 && SDL_GetTextureScaleMode(texture, &mode) == 0;
            if (nearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            // The null centre turns the quad about its middle, matching QuadOf. One vertical flip
            // serves for every mirroring: a left-right mirror arrives as a half turn plus this
            // flip.
            SDL_RenderCopyExF(sdl, texture, nullptr, &dst, quad.angle, nullptr,
                              quad.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            // The texture may be drawn again elsewhere, so it gets its own filter back.
            if (nearest) SDL_SetTextureScaleMode(texture, mode);
        }
    }
    ++stats.drawCalls;
}

void Renderer::Impl::ClearUnlessCovered(bool covered) {
    if (!clearPending) return;
    clearPending = false;
    if (covered) return;
    SDL_RenderSetClipRect(sdl, nullptr);
    // Kept in step with SDL's clip; otherwise the next ApplyClip could skip a rectangle that SDL
    // no longer has.
    appliedClip.reset();
    SDL_SetRenderDrawColor(sdl, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderClear(sdl);
}

void Renderer::Impl::ApplyClip(const std::optional<PixelRect>& clip) {
    if (clip == appliedClip) return;
    appliedClip = clip;
    if (!clip) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(sdl, &r);
}

Renderer::Renderer(SDL_Renderer* target, std::uint32_t frameFormat)
    : impl_(std::make_unique<Impl>(target, frameFormat)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(World& world) {
    impl_->Draw(world);
}
// The reference follows the live counts, which the next Draw resets.
const FrameStats& Renderer::Stats() const {
    return impl_->stats;
}
TextRenderer& Renderer::Fonts() {
    return impl_->text;
}

Vec2 Renderer::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool Renderer::ReadFrame(ScreenFrame& frame) const {
    // Width and height are written straight into `frame`, so they may have changed even when the
    // result is false.
    if (SDL_GetRendererOutputSize(impl_->sdl, &frame.width, &frame.height) != 0 || frame.width <= 0 ||
        frame.height <= 0)
        return false;
    frame.format = impl_->frameFormat;
    // Rows are packed without padding: 1280 pixels of 4 bytes give a pitch of 5120.
    frame.pitch = frame.width * SDL_BYTESPERPIXEL(frame.format);
    if (frame.pitch <= 0) return false;
    // Both factors are widened before multiplying, so a large frame does not overflow int.
    frame.bytes.resize(static_cast<size_t>(frame.pitch) * static_cast<size_t>(frame.height));
    return SDL_RenderReadPixels(impl_->sdl, nullptr, frame.format, frame.bytes.data(), frame.pitch) == 0;
}

std::shared_ptr<PixelTexture> Renderer::ReadPixels() const {
    ScreenFrame frame;
    return ReadFrame(frame) ? ToOpaqueRgba(frame) : nullptr;
}

}  // namespace platform
