#include "src/ui/UIParallax.h"

namespace quorvane::ui {

void UIParallax::Update(float dt) {
    if (!m_reference) return;
    const platform::Vec2 target = m_reference->anchoredPosition + m_offset;
    const platform::Vec2 position = m_rectTransform->anchoredPosition;
    // A glide already heading for the target goes on: starting over every frame would only ever cover
    // part of the way, and a still target would take several glides to reach.
    const bool heading = m_lerper && m_lerpTarget == target;
    if (!heading && platform::Vec2::Distance(position, target) > FollowDistance) {
        m_lerper.emplace(position, target, GlideTime);
        m_lerpTarget = target;
    }
    if (!m_lerper) return;
    platform::Vec2 point;
    if (m_lerper->IsLerping(dt, point))
        m_rectTransform->anchoredPosition = point;
    else
        m_lerper.reset();
}

POSY_REGISTER_TYPE(UIParallax)

}  // namespace quorvane::ui
