/*
 * Stamps copies of a template image: InitComponent hides the template and hooks the tap gesture,
 * and OnTap clones it, places the clone at the tap and moves it under m_parentArea.
 */
#include "src/pretend/components/PtdRenderer.h"

#include "platform/scene/Clone.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/GestureListening.h"

namespace quorvane::pretend {

void PtdRenderer::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Done before the owner check, so the template is hidden even when there is no owner to tap.
    if (m_reference) m_reference->Object()->SetActive(false);
    PtdObject* owner = Owner();
    if (!owner) return;
    owner->InitGestureHandler();
    owner->Gestures()->SetTappable();
    ListenWhileAlive(owner->Gestures()->OnTapListeners, *this, &PtdRenderer::OnTap);
}

void PtdRenderer::OnTap(platform::Vec2 pos) {
    if (!IsActive() || !m_reference || !m_parentArea) return;
    platform::SceneObject& reference = *m_reference->Object();
    platform::SceneObject* stamp = platform::Instantiate(reference, reference.Parent(), false);
    // The template was switched off in InitComponent, so its copy has to be switched on.
    stamp->SetActive(true);
    stamp->SetName("renderer");
    stamp->Transform().SetWorldPosition(platform::Vec3(pos, 0));
    stamp->SetParent(&m_parentArea->Owner(), true);
    // Set after SetParent, so the stamp ends at scale 1 relative to m_parentArea whatever scale
    // the template had.
    stamp->Transform().localScale = {1, 1, 1};
    if (m_hasRenderedEv) BroadcastEvent(m_onRenderedEv);
}

POSY_REGISTER_TYPE(PtdRenderer)

}  // namespace quorvane::pretend
