#include "src/supermarket/AisleBackground.h"

#include "src/supermarket/Constants.h"

namespace tumblewick::supermarket {

float AisleBackground::Start(const AisleLayers& layers, float rootWidth, float screenAspect,
                             bool ignoreSquash) {
    const float moveLimitX = layers.bg ? (layers.bg->Size().x - rootWidth) * 0.5f : 0.0f;
    const bool squash = !ignoreSquash && screenAspect > SquashAspect;
    for (platform::RectTransform* layer : {layers.bg, layers.fg, layers.back}) {
        if (!layer) continue;
        layer->anchoredPosition.x = moveLimitX + Constants::BgOffsetX;
        if (squash) layer->localScale = {1.0f, SquashHeight, layer->localScale.z};
    }
    return moveLimitX;
}

void AisleBackground::GlideTo(platform::RectTransform& bg, platform::Vec2 to) {
    m_lerperBg.emplace(bg.anchoredPosition, to, SegmentGlideSeconds);
}

bool AisleBackground::Update(float dt, platform::RectTransform& bg) {
    if (!m_lerperBg) return false;
    platform::Vec2 cur;
    if (!m_lerperBg->IsLerping(dt, cur)) {
        m_lerperBg.reset();
        return false;
    }
    bg.anchoredPosition = cur;
    return true;
}

}  // namespace tumblewick::supermarket
