#pragma once

#include "platform/math/Vector.h"
#include "src/pretend/components/PtdChildArranger.h"
#include "src/ui/SwipeAxis.h"

namespace quorvane::pretend {

// Keeps the children of its object in a stack along an axis (see CStacker), gliding for
// m_duration seconds after each change.
class PtdStackable : public PtdChildArranger {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_axis", &T::m_axis)
            .Field("m_direction", &T::m_direction)
            .Field("m_spacing", &T::m_spacing)
            .Field("m_startPos", &T::m_startPos)
            .Field("m_duration", &T::m_duration);
    }

    ui::SwipeAxis m_axis = ui::SwipeAxis::Horizontal;
    int m_direction = 0;  // times each child's size along the axis: 1 or -1
    float m_spacing = 0.0f;
    platform::Vec2 m_startPos;  // the first child's anchored position
    float m_duration = 0.0f;

protected:
    std::unique_ptr<CArrangement> Arrange(
        const std::vector<platform::RectTransform*>& children) const override;
};

}  // namespace quorvane::pretend
