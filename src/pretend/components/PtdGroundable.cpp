#include "src/pretend/components/PtdGroundable.h"

#include "src/pretend/components/IGravityable.h"

namespace quorvane::pretend {

bool PtdGroundable::IsGrounded(const IGravityable& gravityable) const {
    return m_groundArea && util::Intersects(util::RectAgainstRoot(*m_groundArea), gravityable.GroundBound());
}

POSY_REGISTER_TYPE(PtdGroundable)

}  // namespace quorvane::pretend
