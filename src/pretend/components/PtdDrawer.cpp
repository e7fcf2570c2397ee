/*
 * Keeps the brush tip's image in step with m_color, at the start and whenever a colour event
 * changes it.
 */
#include "src/pretend/components/PtdDrawer.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace quorvane::pretend {

void PtdDrawer::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    TintTip();
}

bool PtdDrawer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // The first matching entry wins; later ones are not looked at.
    for (const CanvasColorEv& entry : m_changeColorEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        m_color = entry.m_color;
        TintTip();
        return true;
    }
    return false;
}

void PtdDrawer::TintTip() const {
    if (!m_drawArea) return;
    // A tip without an image still paints, as PtdDrawingController reads m_color directly.
    if (auto* tip = m_drawArea->Owner().GetComponent<platform::Image>()) tip->color = m_color;
}

POSY_REGISTER_TYPE(PtdDrawer)

}  // namespace quorvane::pretend
