#pragma once

#include "src/pretend/IComponentController.h"

namespace quorvane::pretend {

// What a component controller does before its components exist: nothing. The destruction
// and drawing controllers derive from this until their own behaviour is written; the file
// goes when the last of them no longer needs it.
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
