#pragma once

#include <vector>

#include "src/tween/CTweenColor.h"
#include "src/tween/TweenKindComponent.h"

namespace quorvane::tween {

// Tints the image or text of its object (or its other target) through authored steps.
class TweenColor : public TweenKindComponent<CTweenColor> {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        DescribeKind(t, "m_colorData", &T::m_colorData);
    }

protected:
    std::unique_ptr<CTweenColor> MakeTween(platform::SceneObject& target) const override;

private:
    std::vector<ColorData> m_colorData;
};

}  // namespace quorvane::tween
