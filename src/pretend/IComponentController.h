#pragma once

namespace quorvane::pretend {

class IComponent;
class PtdObject;

// Supervises one kind of component across every object of the scene.
class IComponentController {
public:
    virtual ~IComponentController() = default;
    // The child started to drag obj.
    virtual void BeginInteraction(PtdObject& obj) = 0;
    // The child let go of obj: check what the release causes.
    virtual void ProcessInteraction(PtdObject& obj) = 0;
    // Offered every component of the scene once, at init: keep the ones of your kind.
    virtual void RetainComponent(IComponent& comp) = 0;
    // Another controller just finished handling comp: drop pending work for the same object.
    virtual void OnProcessedComponent(IComponent& comp) = 0;
    virtual void UpdateController(float dt) = 0;
    // Once, after every object has started.
    virtual void OnStartGame() = 0;
    // Once, when the scene is about to be left.
    virtual void OnExitGame() = 0;
};

}  // namespace quorvane::pretend
