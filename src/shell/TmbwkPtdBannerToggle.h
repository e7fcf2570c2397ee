#pragma once

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/shell/BannerToggleEv.h"

namespace tumblewick::posyvale {

class TmbwkPtdSystem;

// Shows or hides the advertising banner through the product system: once at init when
// m_shouldToggleOnAwake, and on its events.
class TmbwkPtdBannerToggle : public quorvane::pretend::PtdComponentActive {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                        quorvane::pretend::EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_toggleEvs", &T::m_toggleEvs)
            .Field("m_shouldToggleOnAwake", &T::m_shouldToggleOnAwake)
            .Field("m_flag", &T::m_flag);
    }

    std::vector<BannerToggleEv> m_toggleEvs;
    bool m_shouldToggleOnAwake = false;
    bool m_flag = false;  // the banner state set at init

private:
    TmbwkPtdSystem* m_system = nullptr;
};

}  // namespace tumblewick::posyvale
