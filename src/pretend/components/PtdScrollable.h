#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/components/ScrollableCell.h"
#include "src/ui/CGestureHandler.h"
#include "src/ui/CScrollable.h"
#include "src/ui/SwipeAxis.h"

namespace quorvane::pretend {

// A strip that a finger scrolls along one axis between limits (its own anchored position), with
// the glide of a scroller. Unless m_isChildBlock, a swipe that starts on one of the pretend
// objects inside it scrolls it as well, while that object stays in the strip. Always on.
class PtdScrollable : public PtdComponentBase, public IUpdateableComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    // What the strip's own drags, and those its cells forward, do.
    void OnBeginScroll(const ui::SwipeEventData& ev);
    void OnScroll(const ui::SwipeEventData& ev);
    void OnEndScroll(const ui::SwipeEventData& ev);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_axis", &T::m_axis)
            .Field("m_limit", &T::m_limit)
            .Field("m_isChildBlock", &T::m_isChildBlock);
    }

    ui::SwipeAxis m_axis = ui::SwipeAxis::Horizontal;
    platform::Vec2 m_limit;  // lowest, highest anchored position on the axis
    bool m_isChildBlock = false;

private:
    std::vector<std::unique_ptr<ScrollableCell>> m_cells;
    std::unique_ptr<ui::CGestureHandler> m_gestureHandler;
    std::optional<ui::CScrollable> m_scrollable;
};

}  // namespace quorvane::pretend
