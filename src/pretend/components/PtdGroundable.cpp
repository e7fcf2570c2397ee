/*
 * Compares a ground's rectangle with a falling object's contact area to tell whether the two touch
 * or whether the ground lies beneath.
 */
#include "src/pretend/components/PtdGroundable.h"

#include <cmath>

#include "src/pretend/components/IGravityable.h"

namespace quorvane::pretend {

bool PtdGroundable::IsGrounded(const IGravityable& gravityable) const {
    return m_groundArea && util::Intersects(util::RectAgainstRoot(*m_groundArea), gravityable.GroundBound());
}

bool PtdGroundable::IsBelow(const IGravityable& gravityable) const {
    if (!m_groundArea) return false;
    const util::CenteredRect ground = util::RectAgainstRoot(*m_groundArea);
    const util::CenteredRect area = gravityable.GroundBound();
    // Horizontal overlap, edges included: a ground 200 wide and an area 50 wide are level while
    // their centres are at most 125 apart.
    const bool level = std::fabs(ground.center.x - area.center.x) <= (ground.size.x + area.size.x) * 0.5f;
    return level && ground.center.y + ground.size.y * 0.5f <= area.center.y - area.size.y * 0.5f;
}

POSY_REGISTER_TYPE(PtdGroundable)

}  // namespace quorvane::pretend
