/*
 * Declares a component that hands a configured aisle id to the supermarket's system when its event
 * comes in.
 */
#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::supermarket {

class KgmSystem;

// On its event, makes its aisle the one whose checkout the cashier shows next.
class KgmSelectCashier : public quorvane::pretend::PtdComponentActive {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                        quorvane::pretend::EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        // Without this call the base class's fields would be missing from the description.
        PtdComponentActive::Describe(t);
        t.Field("m_aisleEv", &T::m_aisleEv).Field("m_aisleId", &T::m_aisleId);
    }

    quorvane::pretend::BaseReceiverEv m_aisleEv;
    // The id KgmSystem later uses to find the aisle's data template.
    std::string m_aisleId;

private:
    // Looked up in InitComponent, not owned; null when the starter has no engine.
    KgmSystem* m_system = nullptr;
};

}  // namespace tumblewick::supermarket
