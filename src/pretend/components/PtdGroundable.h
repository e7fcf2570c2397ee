#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/components/IGroundable.h"

namespace quorvane::pretend {

// A shelf, counter or floor: falling objects stop where their contact area touches it.
class PtdGroundable : public PtdComponentBase, public IGroundable {
public:
    bool IsGrounded(const IGravityable& gravityable) const override;
    bool IsBelow(const IGravityable& gravityable) const override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_groundArea", &T::m_groundArea);
    }

    platform::RectTransform* m_groundArea = nullptr;
};

}  // namespace quorvane::pretend
