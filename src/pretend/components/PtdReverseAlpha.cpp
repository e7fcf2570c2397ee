/*
 * Looks up the own image once at start, and each Follow then writes the inverted alpha of the
 * reference into it, leaving red, green and blue alone.
 */
#include "src/pretend/components/PtdReverseAlpha.h"

#include "platform/core/SceneObject.h"

namespace quorvane::pretend {

void PtdReverseAlpha::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_img = Object()->GetComponent<platform::Image>();
}

void PtdReverseAlpha::Follow() {
    // A reference alpha of 0.25 gives 0.75 here.
    if (m_img && m_imageReference) m_img->color.a = 1.0f - m_imageReference->color.a;
}

POSY_REGISTER_TYPE(PtdReverseAlpha)

}  // namespace quorvane::pretend
