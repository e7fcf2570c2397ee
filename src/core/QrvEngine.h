#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/TemplateRef.h"
#include "src/core/CMessenger.h"
#include "src/core/ISystem.h"

namespace quorvane::core {

// The one engine object: placed first in the start scene, it lives for the whole
// run and owns the systems, which it creates from templates as its children.
class QrvEngine : public platform::Component {
public:
    // The live engine: the first one created; none before it or once it is gone.
    static QrvEngine* Instance();

    // The first system, in list order, that is a T (its class, a subclass or an interface).
    template <class T>
    T* GetSystem() const {
        for (ISystem* system : m_systems) {
            if (auto* match = dynamic_cast<T*>(system)) return match;
        }
        return nullptr;
    }

    void AddGlobalObserver(IObserver<>* observer) { m_globalMessenger.AddObserver(observer); }
    bool RemoveGlobalObserver(IObserver<>* observer) { return m_globalMessenger.RemoveObserver(observer); }
    template <class T>
    void BroadcastGlobalEvent(const T& ev) {
        m_globalMessenger.BroadcastMessage(ev);
    }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_systemTemplates", &T::m_systemTemplates);
    }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void CreateSystems();
    void StartSystems();
    void OnSceneLoaded(int buildIndex);

    static platform::Ref<QrvEngine> s_instance;

    std::vector<platform::TemplateRef> m_systemTemplates;
    std::vector<ISystem*> m_systems;
    CMessenger m_globalMessenger;
    int m_sceneLoadedSubscription = 0;
};

}  // namespace quorvane::core
