#pragma once

#include "src/pretend/components/PtdChildArranger.h"

namespace quorvane::pretend {

// Keeps the children of its object in a row centred on its middle (see CAlligner), gliding
// for m_duration seconds after each change.
class PtdAllignable : public PtdChildArranger {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_duration", &T::m_duration).Field("m_spacing", &T::m_spacing);
    }

    float m_duration = 0.1f;
    float m_spacing = 10.0f;  // between neighbours

protected:
    std::unique_ptr<CArrangement> Arrange(
        const std::vector<platform::RectTransform*>& children) const override;
};

}  // namespace quorvane::pretend
