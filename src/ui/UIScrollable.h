#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ui/CGestureHandler.h"
#include "src/ui/ScrollAxis.h"

namespace quorvane::ui {

// A content area dragged along one axis or both, kept within the range its reference's size
// leaves inside the root: the limits are computed again whenever the root's size changes.
class UIScrollable : public platform::Component {
public:
    void OnSwiping(const SwipeEventData& ev);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_reference", &T::m_reference).Field("m_axis", &T::m_axis);
    }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    // Limits for one axis from the reference against the root, when the root's size on it changed.
    void UpdateLimits(int axis);
    bool Scrolls(int axis) const;

    platform::RectTransform* m_reference = nullptr;  // the content whose size sets the range
    ScrollAxis m_axis = ScrollAxis::Horizontal;
    platform::RectTransform* m_rectTransform = nullptr;
    const platform::RectTransform* m_rootTransform = nullptr;
    std::unique_ptr<CGestureHandler> m_gestureHandler;
    platform::Vec2 m_rootSize;                 // the root size the limits were computed for
    std::array<platform::Vec2, 2> m_limits{};  // per axis, (a, b): positions from -a to b
};

}  // namespace quorvane::ui
