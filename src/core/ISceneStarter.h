#pragma once

#include "src/core/ISceneController.h"

namespace quorvane::core {

class QrvEngine;

// The scene starter as its controllers see it.
class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;
    // The engine, taken when the starter was created; none when there was no engine.
    virtual QrvEngine* Engine() const = 0;

    // The first registered controller that is a T, or none.
    template <class T>
    T* GetController() const {
        return dynamic_cast<T*>(
            FindController([](ISceneController* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }

protected:
    virtual ISceneController* FindController(bool (*matches)(ISceneController*)) const = 0;
};

}  // namespace quorvane::core
