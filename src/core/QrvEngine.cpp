/*
 * Builds the systems from templates when the engine wakes, then passes them frame updates and
 * scene loads in template order. Awake creates, starts and subscribes in that sequence, and
 * m_systems, filled during creation, drives everything after. A second engine stops before any of
 * this, so its list stays empty and its updates do nothing.
 */
#include "src/core/QrvEngine.h"

#include "platform/core/World.h"
#include "platform/scene/Clone.h"
#include "platform/services/Log.h"

namespace quorvane::core {

platform::Ref<QrvEngine> QrvEngine::s_instance;

QrvEngine* QrvEngine::Instance() {
    return s_instance.Get();
}

void QrvEngine::Awake() {
    platform::LogInfo("******** Awake Engine");
    platform::World* world = GetWorld();
    world->DontDestroyOnLoad(*Object());
    // The start scene loaded again brings a second engine; the first one carries on.
    if (Instance()) {
        Object()->Destroy();
        return;
    }
    // Set before the systems are created, so Instance() already answers during their InitSystem.
    s_instance = this;
    CreateSystems();
    StartSystems();
    // Subscribed last, so no system gets OnChangeScene from here before its StartSystem.
    m_sceneLoadedSubscription =
        world->SubscribeSceneLoaded([this](int buildIndex) { OnSceneLoaded(buildIndex); });
}

// Each system joins the list only after its own InitSystem, so during init it
// finds only the systems listed before it.
void QrvEngine::CreateSystems() {
    for (const platform::TemplateRef& systemTemplate : m_systemTemplates) {
        if (!systemTemplate) {
            platform::LogError("engine: the system template \"" + systemTemplate.name + "\" is missing");
            // A missing template costs only its own system; the rest are still created in order.
            continue;
        }
        platform::SceneObject* copy = platform::Instantiate(*systemTemplate.prototype, Object(), false);
        ISystem* system = copy ? copy->GetComponent<ISystem>() : nullptr;
        if (!system) {
            platform::LogError("engine: the system template \"" + systemTemplate.name +
                               "\" carries no system");
            continue;
        }
        system->InitSystem();
        m_systems.push_back(system);
    }
}

void QrvEngine::StartSystems() {
    for (ISystem* system : m_systems) system->StartSystem(*this);
}

void QrvEngine::Update(float dt) {
    for (ISystem* system : m_systems) system->UpdateSystem(dt);
}

void QrvEngine::OnSceneLoaded(int buildIndex) {
    for (ISystem* system : m_systems) system->OnChangeScene(buildIndex);
}

void QrvEngine::OnDestroy() {
    // Zero means no subscription; clearing the id afterwards keeps a repeated call from
    // unsubscribing again.
    if (m_sceneLoadedSubscription != 0) GetWorld()->Unsubscribe(m_sceneLoadedSubscription);
    m_sceneLoadedSubscription = 0;
}

POSY_REGISTER_TYPE(QrvEngine)

}  // namespace quorvane::core
