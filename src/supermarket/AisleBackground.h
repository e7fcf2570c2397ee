#pragma once

#include <optional>

#include "platform/core/RectTransform.h"
#include "src/core/CLerp.h"

namespace platform {
class World;
}
namespace quorvane::audio {
class SfxManager;
}
namespace quorvane::pretend {
class PtdObject;
}

namespace tumblewick::supermarket {

// The layers of an aisle: the background that scrolls, and the foreground and back layer (either
// may be none) that go with it.
struct AisleLayers {
    platform::RectTransform* bg = nullptr;
    platform::RectTransform* fg = nullptr;
    platform::RectTransform* back = nullptr;
};

// How a scene glides on to its next segment: for how long, and the tween chain its mode's object
// plays meanwhile.
struct SegmentGlide {
    float seconds;
    const char* tweenChain;
};

// How every aisle scene starts its background and glides it from segment to segment: the shopping
// modes and the stocking scenes share it.
class AisleBackground {
public:
    // Screens wider than this (width over height) squash the aisle to SquashHeight.
    static constexpr float SquashAspect = 2.0f;
    static constexpr float SquashHeight = 0.9f;
    static constexpr SegmentGlide ListGlide{2.0f, "move"};
    static constexpr SegmentGlide StockingGlide{1.0f, "next"};

    // Lays the scene's canvases out and measures half the scroll range, (background width - root
    // width) / 2. Every layer starts at that x plus the start offset, and on a screen wider than
    // SquashAspect they are squashed, unless told not to. Returns half the scroll range.
    float Start(const AisleLayers& layers, platform::World& world, bool ignoreSquash);
    float MoveLimitX() const { return m_moveLimitX; }

    // The background's x that shows segment `index` of `count`: the first where the aisle starts,
    // the others evenly on to -MoveLimitX() * ratio, where the last one is seen.
    float SegmentX(float ratio, int index, int count) const;
    // Glides the background from where it is to segment `index`; the mode's object plays the glide's
    // tween chain and the segment-done sound plays.
    void GlideToSegment(float ratio, int index, int count, const SegmentGlide& glide,
                        quorvane::pretend::PtdObject* owner, quorvane::audio::SfxManager* sfx);
    // Moves the background along the glide; true while gliding.
    bool Update(float dt);
    bool IsGliding() const { return m_lerperBg.has_value(); }

private:
    platform::RectTransform* m_bg = nullptr;
    float m_moveLimitX = 0.0f;
    std::optional<quorvane::core::CLerp> m_lerperBg;
};

}  // namespace tumblewick::supermarket
