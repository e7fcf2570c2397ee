#pragma once

#include "src/pretend/IComponentController.h"

namespace quorvane::pretend {

// What a component controller does before its components exist: nothing. The drawing
// controller derives from this until its own behaviour is written; the file goes then.
class ComponentControllerStandIn : public IComponentController {
public:
    void BeginInteraction(PtdObject&) override {}
    void ProcessInteraction(PtdObject&) override {}
    void RetainComponent(IComponent&) override {}
    void OnProcessedComponent(IComponent&) override {}
    void UpdateController(float) override {}
    void OnStartGame() override {}
    void OnExitGame() override {}
};

}  // namespace quorvane::pretend
