#include "src/pretend/components/PtdLayerable.h"

#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PtdLayerable::InitComponent(core::ISceneStarter&, IGameController&) {
    m_layerArea = m_layerableArea;
}

// Without a layer area the base is the object's own anchored height.
float PtdLayerable::Pivot() const {
    const float halfHeight = m_layerArea ? m_layerArea->Size().y * 0.5f : 0.0f;
    return Owner()->RootTransform()->anchoredPosition.y - halfHeight;
}

void PtdLayerable::SortLayer() {
    Owner()->RootTransform()->Owner().SetAsLastSibling();
}

POSY_REGISTER_TYPE(PtdLayerable)

}  // namespace quorvane::pretend
