/*
 * Walks the children with a running position, giving each its target before stepping past it along
 * the chosen axis.
 */
#include "src/pretend/components/CStacker.h"

namespace quorvane::pretend {

CStacker::CStacker(const std::vector<platform::RectTransform*>& rTransforms, platform::Vec2 startPos,
                   ui::SwipeAxis axis, int direction, float spacing, float time) {
    const bool horizontal = axis == ui::SwipeAxis::Horizontal;
    platform::Vec2 position = startPos;
    m_units.reserve(rTransforms.size());
    for (platform::RectTransform* rt : rTransforms) {
        m_units.emplace_back(*rt, position, time);
        const platform::Vec2 size = rt->Size();
        float& along = horizontal ? position.x : position.y;
        // Spacing keeps its own sign whatever the direction: size 40, direction -1 and spacing -10
        // step by -50.
        along += (horizontal ? size.x : size.y) * static_cast<float>(direction) + spacing;
    }
}

}  // namespace quorvane::pretend
