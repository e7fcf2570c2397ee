#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/components/ILayerable.h"

namespace quorvane::pretend {

// Puts its object in drawing order by the height of its base: the lower, the later.
class PtdLayerable : public PtdComponentBase, public ILayerable {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    platform::RectTransform* LayerArea() const override { return m_layerArea; }
    // The owner's anchored y less half the height of the layer area.
    float Pivot() const override;
    void SortLayer() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_layerableArea", &T::m_layerableArea);
    }

    platform::RectTransform* m_layerableArea = nullptr;

private:
    platform::RectTransform* m_layerArea = nullptr;
};

}  // namespace quorvane::pretend
