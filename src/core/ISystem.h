#pragma once

namespace quorvane::core {

class QrvEngine;

// A long-lived service owned by the engine. Implemented by a component that sits
// on the root of a system template; the engine drives it for the whole run.
class ISystem {
public:
    virtual ~ISystem() = default;
    // Once, right after the system's object was created; only systems listed earlier exist yet.
    virtual void InitSystem() = 0;
    // Once, after every system has been created and initialised.
    virtual void StartSystem(QrvEngine& gameEngine) = 0;
    virtual void UpdateSystem(float dt) = 0;
    // After every scene load, with the loaded scene's build index.
    virtual void OnChangeScene(int index) = 0;
};

}  // namespace quorvane::core
