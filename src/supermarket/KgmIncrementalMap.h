#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/supermarket/IncrementalMapData.h"
#include "src/ui/UIAlert.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmIncrementalMapAisle;
class KgmSystem;

// The lane map: lanes open while they hold fewer than 5 of the cart's goods, and the checkout
// opens once the cart holds any good of the map's lanes. Otherwise an alert says why, aloud too.
class KgmIncrementalMap : public quorvane::pretend::PtdComponentBase {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void SelectAisle(const std::string& sceneId, const std::string& aisleId);
    void SelectCashier();
    void PlayButtonSound();
    const IncrementalMapData& Data() const { return *m_data; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_alert", &T::m_alert).Method("SelectCashier", &T::SelectCashier);
    }

    quorvane::ui::UIAlert* m_alert = nullptr;

private:
    void SayAlert(const char* voice);

    KgmSystem* m_system = nullptr;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    std::optional<IncrementalMapData> m_data;
    std::vector<KgmIncrementalMapAisle*> m_aisles;
};

}  // namespace tumblewick::supermarket
