#pragma once

namespace quorvane::core {

class ISceneStarter;

// A controller of one scene, driven by that scene's starter. Controllers reach the
// engine only through the starter handed to them.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual void AwakeSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void StartSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
    virtual void OnDestroyController() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
};

}  // namespace quorvane::core
