/*
 * Sizes a touch area from a reference image without letting it get too small to tap.
 */
#include "src/pretend/components/ResizeableImage.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/pretend/Constants.h"

namespace quorvane::pretend {

void ResizeableImage::Resize() const {
    if (!m_reference || !m_target) return;
    const platform::Vec2 size = m_reference->Transform().Size();
    const platform::Vec2 least = Constants::TapAreaThreshold;
    // Each axis is raised by itself: with a least size of 100 by 100, a 40 by 200 reference gives
    // 100 by 200.
    m_target->Transform().SetSize({std::max(size.x, least.x), std::max(size.y, least.y)});
}

}  // namespace quorvane::pretend
