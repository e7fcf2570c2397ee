#pragma once

#include "src/pretend/CComponentable.h"
#include "src/pretend/IComponentController.h"
#include "src/pretend/components/PtdCanvas.h"
#include "src/pretend/components/PtdDrawer.h"

namespace quorvane::pretend {

// Paints, every frame while an object with a drawer is dragged, on each canvas its tip touches.
class PtdDrawingController : public IComponentController {
public:
    // The dragged object's first drawer, if it has one, paints until the release.
    void BeginInteraction(PtdObject& obj) override;
    void ProcessInteraction(PtdObject&) override { m_drawer = {}; }
    // Keeps the canvases, nothing else.
    void RetainComponent(IComponent& comp) override;
    void OnProcessedComponent(IComponent&) override {}
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

private:
    CComponentable<PtdCanvas> m_canvases{false};
    platform::LiveRef<PtdDrawer> m_drawer;
};

}  // namespace quorvane::pretend
