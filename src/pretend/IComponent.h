#pragma once

#include <string>

#include "src/core/ISceneStarter.h"

namespace quorvane::pretend {

class IGameController;
class PtdObject;

// One small behaviour of a pretend object. Components never call each other; they talk
// through events and see the scene only through the game controller.
class IComponent {
public:
    virtual ~IComponent() = default;
    // The component's index within its object, as decimal text; saved keys end in it.
    virtual const std::string& ComponentId() const = 0;
    virtual void SetComponentId(std::string id) = 0;
    virtual PtdObject* Owner() const = 0;
    virtual void SetOwner(PtdObject* owner) = 0;
    virtual void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) = 0;
    virtual void OnAwakeGame() = 0;
    virtual void OnStartGame() = 0;
    // Back to the initial state, for an object that respawns.
    virtual void Reinit() = 0;
    // The owner's saved record was just restored: read your keys from Owner()->ObjectData().
    virtual void OnLoaded() = 0;
};

}  // namespace quorvane::pretend
