#include "src/pretend/components/PtdDrawingController.h"

#include <typeinfo>

#include "src/pretend/PtdObject.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

void PtdDrawingController::BeginInteraction(PtdObject& obj) {
    m_drawer = platform::LiveRef<PtdDrawer>(obj.ComponentSystem().GetComponent<PtdDrawer>());
}

void PtdDrawingController::RetainComponent(IComponent& comp) {
    if (typeid(comp) == typeid(PtdCanvas)) m_canvases.AddComponent(dynamic_cast<PtdCanvas*>(&comp));
}

void PtdDrawingController::UpdateController(float) {
    const PtdDrawer* drawer = m_drawer.Get();
    if (!drawer || !drawer->m_drawArea) return;
    const util::CenteredRect tip = util::RectWorldPos(*drawer->m_drawArea);
    for (PtdCanvas* canvas : m_canvases.Components()) {
        if (!canvas->m_canvasArea || !util::Intersects(util::RectWorldPos(*canvas->m_canvasArea), tip))
            continue;
        canvas->Draw(drawer->m_drawArea->WorldPosition(), drawer->m_color);
    }
}

}  // namespace quorvane::pretend
