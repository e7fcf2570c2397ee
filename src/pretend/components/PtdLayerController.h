#pragma once

#include <vector>

#include "platform/core/LiveRef.h"
#include "platform/core/RectTransform.h"
#include "src/pretend/IComponentController.h"
#include "src/pretend/components/ILayerable.h"

namespace quorvane::pretend {

// Keeps the layered objects that rest on no other object under one layer group, drawn
// in order of their base: the lowest last, in front. It sorts at game start and after an
// object was processed (it came to rest or landed on something), never every frame.
class PtdLayerController : public IComponentController {
public:
    explicit PtdLayerController(platform::RectTransform* layerGroup) : m_layerGroup(layerGroup) {}

    void BeginInteraction(PtdObject&) override {}
    void ProcessInteraction(PtdObject&) override {}
    void RetainComponent(IComponent& comp) override;
    // Remembered until its object is out of action, replacing an earlier one not yet handled.
    void OnProcessedComponent(IComponent& comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override;
    void OnExitGame() override {}

private:
    // Under the layer group, keeping the anchored position (not the world position).
    void PutUnderLayerGroup(PtdObject& obj) const;
    void Sort(ILayerable& layerable);
    void SortExisting();

    platform::RectTransform* m_layerGroup;
    std::vector<platform::LiveRef<ILayerable>> m_layerables;
    platform::LiveRef<IComponent> m_processedComponent;
};

}  // namespace quorvane::pretend
