#pragma once

#include <vector>

#include "src/tween/CTweenRotation.h"
#include "src/tween/TweenKindComponent.h"

namespace quorvane::tween {

// Turns its object (or its other target) through authored steps, in degrees.
class TweenRotation : public TweenKindComponent<CTweenRotation> {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        DescribeKind(t, "m_rotationData", &T::m_rotationData);
    }

protected:
    std::unique_ptr<CTweenRotation> MakeTween(platform::SceneObject& target) const override;

private:
    std::vector<RotationData> m_rotationData;
};

}  // namespace quorvane::tween
