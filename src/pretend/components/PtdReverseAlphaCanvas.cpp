/*
 * Finds the canvas group on its own object at start, and each Follow then sets that group's alpha
 * to the complement of the reference's; with either one absent, nothing changes.
 */
#include "src/pretend/components/PtdReverseAlphaCanvas.h"

#include "platform/core/SceneObject.h"

namespace quorvane::pretend {

void PtdReverseAlphaCanvas::InitComponent(core::ISceneStarter& sceneStarter,
                                          IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_canvas = Object()->GetComponent<platform::CanvasGroup>();
}

void PtdReverseAlphaCanvas::Follow() {
    // A reference at 0.2 gives 0.8.
    if (m_canvas && m_canvasReference) m_canvas->alpha = 1.0f - m_canvasReference->alpha;
}

POSY_REGISTER_TYPE(PtdReverseAlphaCanvas)

}  // namespace quorvane::pretend
