#pragma once

#include <vector>

#include "src/tween/CTweenMove.h"
#include "src/tween/TweenKindComponent.h"

namespace quorvane::tween {

// Moves the anchored position of its object (or its other target) through authored steps.
class TweenMove : public TweenKindComponent<CTweenMove> {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        DescribeKind(t, "m_moveData", &T::m_moveData);
    }

protected:
    std::unique_ptr<CTweenMove> MakeTween(platform::SceneObject& target) const override;

private:
    std::vector<MoveData> m_moveData;
};

}  // namespace quorvane::tween
