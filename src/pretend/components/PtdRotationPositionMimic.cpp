/*
 * Keeps the own transform at the world rotation and position of m_mimicTarget, so the two can have
 * different parents; without a target it stays as it is.
 */
#include "src/pretend/components/PtdRotationPositionMimic.h"

namespace quorvane::pretend {

void PtdRotationPositionMimic::InitComponent(core::ISceneStarter& sceneStarter,
                                             IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Only the rotation is taken over here; the position is first copied by Follow.
    if (m_mimicTarget) Transform().SetWorldRotation(m_mimicTarget->WorldRotation());
}

void PtdRotationPositionMimic::Follow() {
    if (!m_mimicTarget) return;
    platform::RectTransform& own = Transform();
    own.SetWorldRotation(m_mimicTarget->WorldRotation());
    own.SetWorldPosition(m_mimicTarget->WorldPosition());
}

POSY_REGISTER_TYPE(PtdRotationPositionMimic)

}  // namespace quorvane::pretend
