/*
 * Copies alpha from the targets to the components on its own object, which are looked up once at
 * init.
 */
#include "src/pretend/components/PtdCanvasAlphaMimic.h"

#include "platform/core/SceneObject.h"

namespace quorvane::pretend {

void PtdCanvasAlphaMimic::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_canvasGroup = Object()->GetComponent<platform::CanvasGroup>();
    m_image = Object()->GetComponent<platform::Image>();
    // Copies once right away, so the alphas already agree when init ends. A missing component or
    // target just skips its pair.
    Follow();
}

void PtdCanvasAlphaMimic::Follow() {
    if (m_canvasGroup && m_mimicTarget) m_canvasGroup->alpha = m_mimicTarget->alpha;
    if (m_image && m_imageMimicTarget) m_image->color.a = m_imageMimicTarget->color.a;
}

POSY_REGISTER_TYPE(PtdCanvasAlphaMimic)

}  // namespace quorvane::pretend
