/*
 * Drags an element along its permitted axes within limits derived from the sizes of the reference
 * and the root. Update refreshes the limits, and OnSwiping, called by the gesture handler, clamps
 * the position to them. Both handle one axis at a time through OnAxis, whose returned reference
 * lets them write to the chosen coordinate.
 */
#include "src/ui/UIScrollable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/math/Numbers.h"
#include "src/ui/ScreenDelta.h"
#include "src/ui/VectorAxis.h"
#include "src/util/RectHelpers.h"

namespace quorvane::ui {

void UIScrollable::Start() {
    m_rectTransform = &Transform();
    m_rootTransform = &util::RootTransformOf(Transform());
    m_gestureHandler = std::make_unique<CGestureHandler>(*Object());
    m_gestureHandler->SetDraggable();
    // A swipe reports its movement only once it has started, so the start needs a listener too.
    m_gestureHandler->OnStartSwipeListeners.push_back([](const SwipeEventData&) {});
    m_gestureHandler->OnSwipingListeners.push_back([this](const SwipeEventData& ev) { OnSwiping(ev); });
    m_gestureHandler->OnEndSwipeListeners.push_back([](const SwipeEventData&) {});
}

void UIScrollable::Update(float) {
    if (!m_reference) return;
    UpdateLimits(0);
    UpdateLimits(1);
}

void UIScrollable::UpdateLimits(int axis) {
    platform::Vec2 rootSize = m_rootTransform->Size();
    // Without this return the code below would put the element back to its starting position on
    // every frame.
    if (platform::Approximately(OnAxis(rootSize, axis), OnAxis(m_rootSize, axis))) return;
    OnAxis(m_rootSize, axis) = OnAxis(rootSize, axis);
    platform::Vec2 contentSize = m_reference->Size();
    platform::Vec2 contentPosition = m_reference->anchoredPosition;
    // The absolute value gives content smaller than the root a range as well.
    const float half = std::fabs(OnAxis(contentSize, axis) - OnAxis(rootSize, axis)) / 2.0f;
    const float p = OnAxis(contentPosition, axis);
    // With a root 400 wide and a reference 1000 wide at p = 50, half is 300 and the limits are
    // (250, 350), so positions run from -250 to 350.
    m_limits[axis] = {half - p, half + p};
    // A new range starts at one end of it: the horizontal one always, the vertical one in Both mode.
    if (axis == 0)
        m_rectTransform->anchoredPosition.x = half - p;
    else if (m_axis == ScrollAxis::Both)
        m_rectTransform->anchoredPosition.y = half + p;
}

bool UIScrollable::Scrolls(int axis) const {
    // The cast relies on ScrollAxis using the axis numbers, 0 for horizontal and 1 for vertical.
    return m_axis == ScrollAxis::Both || static_cast<int>(m_axis) == axis;
}

void UIScrollable::OnSwiping(const SwipeEventData& ev) {
    const std::optional<platform::Vec2> moved = ScreenDeltaToRoot(*m_rectTransform, ev.Delta);
    if (!moved) return;
    platform::Vec2 delta = *moved;
    platform::Vec2 position = m_rectTransform->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const platform::Vec2 limit = m_limits[axis];
        // The lower end is stored negated. With limits (250, 350), a position of 340 moved by 20
        // stops at 350.
        OnAxis(position, axis) =
            std::max(-limit.x, std::min(OnAxis(position, axis) + OnAxis(delta, axis), limit.y));
    }
    m_rectTransform->anchoredPosition = position;
}

POSY_REGISTER_TYPE(UIScrollable)

}  // namespace quorvane::ui
