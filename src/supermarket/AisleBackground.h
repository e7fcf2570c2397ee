#pragma once

#include <optional>

#include "platform/core/RectTransform.h"
#include "src/core/CLerp.h"

namespace tumblewick::supermarket {

// The layers of an aisle: the background that scrolls, and the foreground and back layer (either
// may be none) that go with it.
struct AisleLayers {
    platform::RectTransform* bg = nullptr;
    platform::RectTransform* fg = nullptr;
    platform::RectTransform* back = nullptr;
};

// How every aisle scene starts its background and glides it on: the shopping modes and the
// stocking scenes share it.
class AisleBackground {
public:
    // Screens wider than this (width over height) squash the aisle to kSquashHeight.
    static constexpr float SquashAspect = 2.0f;
    static constexpr float SquashHeight = 0.9f;
    // Seconds the background takes to glide to the next segment.
    static constexpr float SegmentGlideSeconds = 2.0f;

    // Half the scroll range: (background width - root width) / 2. Every layer starts at that x plus
    // the start offset, and on a screen wider than SquashAspect they are squashed, unless told not to.
    static float Start(const AisleLayers& layers, float rootWidth, float screenAspect, bool ignoreSquash);

    // The background glides from where it is to `to` over SegmentGlideSeconds.
    void GlideTo(platform::RectTransform& bg, platform::Vec2 to);
    // Moves the background along the glide; true while gliding.
    bool Update(float dt, platform::RectTransform& bg);

private:
    std::optional<quorvane::core::CLerp> m_lerperBg;
};

}  // namespace tumblewick::supermarket
