#pragma once

#include <vector>

#include "src/tween/CTweenScale.h"
#include "src/tween/TweenKindComponent.h"

namespace quorvane::tween {

// Scales its object (or its other target) through authored steps.
class TweenScale : public TweenKindComponent<CTweenScale> {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        DescribeKind(t, "m_scaleData", &T::m_scaleData);
    }

protected:
    std::unique_ptr<CTweenScale> MakeTween(platform::SceneObject& target) const override;

private:
    std::vector<ScaleData> m_scaleData;
};

}  // namespace quorvane::tween
