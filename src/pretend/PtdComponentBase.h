/*
 * Holds the id and owner of a component and gives each lifecycle step an empty body, so a subclass
 * overrides just the steps it needs. PtdObject sets the owner when it absorbs the component.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/IComponent.h"

namespace quorvane::pretend {

// A passive behaviour component: every step does nothing until a subclass says otherwise.
class PtdComponentBase : public platform::Component, public virtual IComponent {
public:
    const std::string& ComponentId() const override { return m_componentId; }
    void SetComponentId(std::string id) override { m_componentId = std::move(id); }
    PtdObject* Owner() const override { return m_owner; }
    void SetOwner(PtdObject* owner) override { m_owner = owner; }

    void InitComponent(core::ISceneStarter&, IGameController&) override {}
    void OnAwakeGame() override {}
    void OnStartGame() override {}
    void Reinit() override {}
    void OnLoaded() override {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    // Empty until the owner's InitObject sets it, just before InitComponent, so OnAwakeGame cannot
    // rely on it.
    std::string m_componentId;
    PtdObject* m_owner = nullptr;
};

}  // namespace quorvane::pretend
