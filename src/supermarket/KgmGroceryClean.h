#pragma once

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::supermarket {

class KgmSystem;

// Empties the cart when its event is heard: the lobby's shop doors, so every visit starts afresh.
class KgmGroceryClean : public quorvane::pretend::PtdComponentActive {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                        quorvane::pretend::EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onClearGroceryData", &T::m_onClearGroceryData);
    }

    quorvane::pretend::BaseReceiverEv m_onClearGroceryData;

private:
    KgmSystem* m_system = nullptr;
};

}  // namespace tumblewick::supermarket
