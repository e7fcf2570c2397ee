#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"

namespace quorvane::core {

// One per scene: collects the scene's controllers and drives them through
// wake-up, init, start, update, pause and destroy, each step on all of them in order.
class SceneStarter : public platform::Component, public ISceneStarter {
public:
    QrvEngine* Engine() const override { return m_engine.Get(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sceneControllerObjs", &T::m_sceneControllerObjs);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    ISceneController* FindController(bool (*matches)(ISceneController*)) const override;

private:
    // A controller and the life of its component, so one destroyed early is skipped.
    struct Registered {
        ISceneController* controller;
        platform::Ref<platform::Component> life;
    };

    void Register(platform::SceneObject* controllerObject);
    template <class Fn>
    void ForEachController(Fn&& fn) const;

    std::vector<platform::SceneObject*> m_sceneControllerObjs;
    std::vector<Registered> m_controllers;
    platform::Ref<QrvEngine> m_engine;
};

}  // namespace quorvane::core
