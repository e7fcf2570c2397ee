#pragma once

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::supermarket {

// The service desk: one of its staff figures, drawn at random, is at work; the scene hears which
// others are away (the event id followed by each absent figure's number, counted from 1).
class CustomerServiceController : public quorvane::pretend::PtdComponentActive {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void OnStartGame() override;
    // A whole number from min up to max - 1, from a new generator.
    static int GetRandom(int min, int max);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_customerService", &T::m_customerService)
            .Field("m_onRandomCustomerServiceEv", &T::m_onRandomCustomerServiceEv);
    }

    std::vector<platform::SceneObject*> m_customerService;
    quorvane::pretend::BaseSenderEv m_onRandomCustomerServiceEv;

private:
    int m_max = 0;
};

}  // namespace tumblewick::supermarket
