/*
 * Gathers the controllers of a scene from a list of scene objects and passes the component's own
 * life-cycle calls on to them. Awake fills the list once; the later steps walk it in registration
 * order and skip entries whose component has gone.
 */
#include "src/core/SceneStarter.h"

#include <algorithm>

#include "platform/services/Log.h"

namespace quorvane::core {

template <class Fn>
void SceneStarter::ForEachController(Fn&& fn) const {
    // Life is tested just before each call, so a controller whose component went earlier in the
    // same pass is skipped.
    for (const Registered& entry : m_controllers) {
        if (entry.life) fn(*entry.controller);
    }
}

void SceneStarter::Awake() {
    platform::LogInfo("******** Awake scene starter");
    m_engine = QrvEngine::Instance();
    // Registration is finished before the first callback, so a controller can already find another
    // one that is listed later.
    for (platform::SceneObject* controllerObject : m_sceneControllerObjs) Register(controllerObject);
    ForEachController([this](ISceneController& c) { c.AwakeSceneController(*this); });
}

void SceneStarter::Register(platform::SceneObject* controllerObject) {
    ISceneController* controller =
        controllerObject ? controllerObject->GetComponent<ISceneController>() : nullptr;
    if (!controller) {
        const std::string name = controllerObject ? controllerObject->Name() + " (SceneObject)" : "null";
        platform::LogError("scene controller objects " + name + " is not a scene controller");
        return;
    }
    const bool known = std::any_of(m_controllers.begin(), m_controllers.end(),
                                   [&](const Registered& r) { return r.controller == controller; });
    // The cast reaches the component side of the same object in order to watch its life. An object
    // listed twice is registered once and so gets each call once.
    if (!known) m_controllers.push_back({controller, dynamic_cast<platform::Component*>(controller)});
}

// Every controller is initialised before any is started.
void SceneStarter::Start() {
    ForEachController([this](ISceneController& c) { c.InitSceneController(*this); });
    ForEachController([this](ISceneController& c) { c.StartSceneController(*this); });
}

void SceneStarter::Update(float dt) {
    ForEachController([dt](ISceneController& c) { c.UpdateSceneController(dt); });
}

void SceneStarter::OnPause(bool paused) {
    ForEachController([paused](ISceneController& c) { c.OnApplicationPause(paused); });
}

void SceneStarter::OnDestroy() {
    ForEachController([](ISceneController& c) { c.OnDestroyController(); });
}

ISceneController* SceneStarter::FindController(bool (*matches)(ISceneController*)) const {
    for (const Registered& entry : m_controllers) {
        if (entry.life && matches(entry.controller)) return entry.controller;
    }
    return nullptr;
}

POSY_REGISTER_TYPE(SceneStarter)

}  // namespace quorvane::core
