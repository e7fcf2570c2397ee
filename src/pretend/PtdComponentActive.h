#pragma once

#include <string>
#include <vector>

#include "src/pretend/IActiveComponent.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/events/ActivatorEv.h"

namespace quorvane::pretend {

// A component that hears events and sends them, and that activator events switch on and
// off. Its on/off state is remembered in the owner's record under "active" + its id.
//
// Subclasses that react to events first call this OnReceiveEvent (so activators are
// handled and remembered), then return false while inactive, and otherwise walk their
// own receiver events in authored order.
class PtdComponentActive : public PtdComponentBase, public virtual IActiveComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void Reinit() override;
    void OnLoaded() override;

    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool isActive) override { m_isActive = isActive; }
    // The first matching activator sets the state and writes it into the owner's record.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Unsendable events are dropped.
    void BroadcastEvent(const BaseSenderEv& ev) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_isInactive", &T::m_isInactive).Field("m_activateEvs", &T::m_activateEvs);
    }

    bool m_isInactive = false;
    std::vector<ActivatorEv> m_activateEvs;

protected:
    IGameController* m_gameController = nullptr;

private:
    std::string ActiveKey() const;

    bool m_isActive = false;
};

}  // namespace quorvane::pretend
