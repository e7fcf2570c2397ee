#include "src/pretend/components/PtdChildArranger.h"

namespace quorvane::pretend {

// A new arrangement starts gliding in the next frame.
void PtdChildArranger::UpdateComponent(float dt) {
    if (!m_childCount.Changed(*Object())) {
        if (m_arrangement) m_arrangement->Arrange(dt);
        return;
    }
    const std::vector<platform::RectTransform*> children = ChildTransforms(*Object());
    m_arrangement = children.empty() ? nullptr : Arrange(children);
}

}  // namespace quorvane::pretend
