/*
 * Copies the target's local scale at start and again on each Follow.
 */
#include "src/pretend/components/PtdScaleMimic.h"

namespace quorvane::pretend {

void PtdScaleMimic::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Running it here gives the right scale before the first regular Follow.
    Follow();
}

void PtdScaleMimic::Follow() {
    if (m_mimicTarget) Transform().localScale = m_mimicTarget->localScale;
}

POSY_REGISTER_TYPE(PtdScaleMimic)

}  // namespace quorvane::pretend
