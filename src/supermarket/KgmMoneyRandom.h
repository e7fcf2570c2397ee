#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "src/core/ISceneController.h"

namespace quorvane::pretend {
class PtdCounter;
}

namespace tumblewick::supermarket {
class KgmSystem;
}

namespace quorvane::supermarket {

// The cash step's table: 5 to 8 notes and 5 to 8 coins of random kinds at random places, and
// the counter told how many pieces make the full amount.
class KgmMoneyRandom : public platform::Component, public core::ISceneController {
public:
    static constexpr int MoneyKinds = 8;
    static constexpr int FirstNote = 4;
    static constexpr int MinPieces = 5;
    static constexpr int MaxPieces = 8;

    void AwakeSceneController(core::ISceneStarter&) override {}
    void InitSceneController(core::ISceneStarter& sceneStarter) override;
    void StartSceneController(core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // A copy of a template from [moneyIndexStart, moneyIndexEnd), named `index`, at a random
    // place wholly inside `place`.
    platform::SceneObject* CloneMoney(int index, int moneyIndexStart, int moneyIndexEnd,
                                      platform::RectTransform& place);
    // A coordinate from the place's centre that keeps a piece of `moneyRectSize` inside a place of
    // `placeSize`; the centre when the piece is larger than its place.
    int GetRandPos(float moneyRectSize, float placeSize);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_moneyTemplate", &T::m_moneyTemplate)
            .Field("m_moneyPlace", &T::m_moneyPlace)
            .Field("m_coinPlace", &T::m_coinPlace)
            .Field("m_counter", &T::m_counter)
            .Check([](const KgmMoneyRandom& table, platform::DataCheck& check) { table.CheckTable(check); });
    }

    std::vector<platform::TemplateRef> m_moneyTemplate;
    platform::RectTransform* m_moneyPlace = nullptr;
    platform::RectTransform* m_coinPlace = nullptr;
    pretend::PtdCounter* m_counter = nullptr;

private:
    void CheckTable(platform::DataCheck& check) const;

    tumblewick::supermarket::KgmSystem* m_system = nullptr;
    platform::Random m_rand;
};

}  // namespace quorvane::supermarket
