/*
 * Works out the axis and direction of a swipe step from Delta alone.
 */
#include "src/ui/SwipeEventData.h"

#include <cmath>

namespace quorvane::ui {

namespace {
int Sign(float value) {
    return (value > 0.0f) - (value < 0.0f);
}
}  // namespace

SwipeAxis SwipeEventData::Axis() const {
    return std::abs(Delta.x) > std::abs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
}

int SwipeEventData::Direction() const {
    // A Delta of (3, -5) is vertical and gives 1.
    return Axis() == SwipeAxis::Horizontal ? Sign(Delta.x) : -Sign(Delta.y);
}

}  // namespace quorvane::ui
