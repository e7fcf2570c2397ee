#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IDataSerializer.h"
#include "src/core/IPersister.h"
#include "src/core/ISystem.h"

namespace quorvane::core {

// The system that owns every persister: the persister components on its own object
// and below it. As a system it loads every file once, while the engine starts,
// before any scene controller runs.
class GamePersisters : public platform::Component, public ISystem {
public:
    GamePersisters();

    void InitSystem() override;
    void StartSystem(QrvEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

    // The first persister, in hierarchy order, that is a T; none when there is none.
    template <class T>
    T* GetPersister() const {
        for (IPersister<>* persister : m_persisters) {
            if (auto* match = dynamic_cast<T*>(persister)) return match;
        }
        return nullptr;
    }
    void SaveAll();
    // Writes one persister's file now, through the same atomic write as SaveAll.
    void Save(IPersister<>& persister) { persister.Save(*m_serializer); }
    void ResetPersisters();

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    std::vector<IPersister<>*> m_persisters;
    std::unique_ptr<IDataSerializer> m_serializer;
};

}  // namespace quorvane::core
