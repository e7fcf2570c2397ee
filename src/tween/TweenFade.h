#pragma once

#include <vector>

#include "src/tween/CTweenFade.h"
#include "src/tween/TweenKindComponent.h"

namespace quorvane::tween {

// Fades the image, canvas group or text of its object (or its other target) through authored steps.
class TweenFade : public TweenKindComponent<CTweenFade> {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        DescribeKind(t, "m_fadeData", &T::m_fadeData);
        t.Field("m_shouldFlipOnStart", &T::m_shouldFlipOnStart);
    }

protected:
    std::unique_ptr<CTweenFade> MakeTween(platform::SceneObject& target) const override;

private:
    std::vector<FadeData> m_fadeData;
    bool m_shouldFlipOnStart = false;
};

}  // namespace quorvane::tween
