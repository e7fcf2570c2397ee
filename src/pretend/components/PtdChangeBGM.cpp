/*
 * Applies its music settings once, during init, through the product system; without that system it
 * does nothing.
 */
#include "src/pretend/components/PtdChangeBGM.h"

#include "src/shell/TmbwkPtdSystem.h"

namespace quorvane::pretend {

void PtdChangeBGM::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_ptdSystem = tumblewick::posyvale::FindProductSystem(sceneStarter.Engine());
    if (!m_ptdSystem) return;
    // Stopping comes before playing, or it would also stop the track just started.
    if (m_stopAllBGMOnStart) m_ptdSystem->StopBGM();
    if (m_changeOnStart) PlayBGM();
}

// Needs m_ptdSystem to be set; InitComponent returns before this call when it is null.
void PtdChangeBGM::PlayBGM() {
    if (m_useIndexInsteadOfName) {
        m_ptdSystem->PlayBGMByCustomBGMIndex(m_bgmToPlayIndex);
    } else {
        m_ptdSystem->PlayBGM(m_bgmToPlay);
    }
}

POSY_REGISTER_TYPE(PtdChangeBGM)

}  // namespace quorvane::pretend
