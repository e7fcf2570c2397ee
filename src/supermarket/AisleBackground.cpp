/*
 * Places an aisle's layers and scrolls its background between segments. Start has to run first,
 * since it keeps the background and the scroll range that the other methods work from.
 * GlideToSegment turns a segment number into a target x and sets up the glide, and Update, called
 * with each frame's time, carries it out. After Start only the background is moved here.
 */
#include "src/supermarket/AisleBackground.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "src/audio/SfxManager.h"
#include "src/pretend/PtdObject.h"
#include "src/supermarket/Constants.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

float AisleBackground::Start(const AisleLayers& layers, platform::World& world, bool ignoreSquash) {
    m_bg = layers.bg;
    // A glide left from an earlier start would pull the new background toward an old target.
    m_lerperBg.reset();
    // The scene's canvases are laid out after its first frame; the scroll range needs the root's width now.
    platform::LayoutRootCanvases(world);
    const platform::Vec2 screen = world.ScreenSize();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 0.0f;
    const float rootWidth = m_bg ? quorvane::util::RootTransformOf(*m_bg).Size().x : 0.0f;
    // A background 3000 wide under a root 1000 wide gives 1000. Without a background the range is
    // 0.
    m_moveLimitX = m_bg ? (m_bg->Size().x - rootWidth) * 0.5f : 0.0f;
    const bool squash = !ignoreSquash && aspect > SquashAspect;
    for (platform::RectTransform* layer : {layers.bg, layers.fg, layers.back}) {
        if (!layer) continue;
        // With a range of 1000 and the offset of -75 each layer starts at x 925.
        layer->anchoredPosition.x = m_moveLimitX + Constants::BgOffsetX;
        if (squash) layer->localScale = {1.0f, SquashHeight, layer->localScale.z};
    }
    return m_moveLimitX;
}

float AisleBackground::SegmentX(float ratio, int index, int count) const {
    // A single segment has nowhere to go, and count - 1 would divide by zero.
    if (count < 2) return m_moveLimitX;
    const float far = m_moveLimitX * ratio;
    // With a range of 1000, ratio 0.5 and 3 segments, far is 500 and the steps are 750 wide: x is
    // 1000, 250 and -500.
    return m_moveLimitX - (m_moveLimitX + far) * static_cast<float>(index) / static_cast<float>(count - 1);
}

void AisleBackground::GlideToSegment(float ratio, int index, int count, const SegmentGlide& glide,
                                     quorvane::pretend::PtdObject* owner, quorvane::audio::SfxManager* sfx) {
    // Starting from the present position lets a new glide replace a running one without a jump.
    if (m_bg)
        m_lerperBg.emplace(m_bg->anchoredPosition, platform::Vec2{SegmentX(ratio, index, count), 0.0f},
                           glide.seconds);
    if (owner) owner->Tweener().PlayExistingTween({glide.tweenChain});
    if (sfx) sfx->PlaySound(Constants::SfxDone, 1, 0.0f, false, {});
}

bool AisleBackground::Update(float dt) {
    if (!m_lerperBg || !m_bg) return false;
    platform::Vec2 cur;
    if (!m_lerperBg->IsLerping(dt, cur)) {
        m_lerperBg.reset();
        return false;
    }
    m_bg->anchoredPosition = cur;
    return true;
}

}  // namespace tumblewick::supermarket
