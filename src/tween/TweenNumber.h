#pragma once

#include "src/tween/CTweenNumber.h"
#include "src/tween/TweenKindComponent.h"

namespace quorvane::tween {

// Counts a number up or down in the text of its object (or its other target).
class TweenNumber : public TweenKindComponent<CTweenNumber> {
public:
    TweenNumber() { m_type = TargetType::Text; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        DescribeKind(t, "m_numData", &T::m_numData);
    }

protected:
    std::unique_ptr<CTweenNumber> MakeTween(platform::SceneObject& target) const override;

private:
    NumberData m_numData;
};

}  // namespace quorvane::tween
