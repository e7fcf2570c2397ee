/*
 * Builds a new CStacker from the given children and the authored fields on each Arrange call, and
 * hands its ownership to the caller.
 */
#include "src/pretend/components/PtdStackable.h"

#include "src/pretend/components/CStacker.h"

namespace quorvane::pretend {

std::unique_ptr<CArrangement> PtdStackable::Arrange(
    const std::vector<platform::RectTransform*>& children) const {
    return std::make_unique<CStacker>(children, m_startPos, m_axis, m_direction, m_spacing, m_duration);
}

POSY_REGISTER_TYPE(PtdStackable)

}  // namespace quorvane::pretend
