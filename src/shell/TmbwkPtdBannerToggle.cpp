/*
 * Turns pretend events into calls that show or hide the banner, with the product system looked up
 * once at init. Without that system a matching event still counts as handled.
 */
#include "src/shell/TmbwkPtdBannerToggle.h"

#include "src/core/ISceneStarter.h"
#include "src/shell/TmbwkPtdSystem.h"

namespace tumblewick::posyvale {

void TmbwkPtdBannerToggle::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                         quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_system = FindProductSystem(sceneStarter.Engine());
    if (m_shouldToggleOnAwake && m_system) m_system->ShowBanner(m_flag);
}

bool TmbwkPtdBannerToggle::OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                                          quorvane::pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // The first matching entry wins: its flag is applied and later entries are not tried, so their
    // order matters.
    for (const BannerToggleEv& toggle : m_toggleEvs) {
        if (!toggle.Matches(ev, scope, false)) continue;
        if (m_system) m_system->ShowBanner(toggle.m_flag);
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(TmbwkPtdBannerToggle)

}  // namespace tumblewick::posyvale
