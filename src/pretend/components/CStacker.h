#pragma once

#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "src/pretend/components/CArrangement.h"
#include "src/ui/SwipeAxis.h"

namespace quorvane::pretend {

// Children one after another along an axis, in the order given: the first at `startPos`, each
// next one further by the one before's size along the axis times `direction`, plus `spacing`.
class CStacker : public CArrangement {
public:
    CStacker(const std::vector<platform::RectTransform*>& rTransforms, platform::Vec2 startPos,
             ui::SwipeAxis axis, int direction, float spacing, float time);
};

}  // namespace quorvane::pretend
