/*
 * Builds a CAlligner over the given children from the authored duration and spacing, and passes
 * its ownership to the caller.
 */
#include "src/pretend/components/PtdAllignable.h"

#include "src/pretend/components/CAlligner.h"

namespace quorvane::pretend {

std::unique_ptr<CArrangement> PtdAllignable::Arrange(
    const std::vector<platform::RectTransform*>& children) const {
    return std::make_unique<CAlligner>(children, m_duration, m_spacing);
}

POSY_REGISTER_TYPE(PtdAllignable)

}  // namespace quorvane::pretend
