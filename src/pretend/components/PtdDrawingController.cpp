#include "src/pretend/components/PtdDrawingController.h"

#include <cmath>
#include <typeinfo>

#include "src/pretend/PtdObject.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

namespace {

// The rectangle as drawn: centred on the world position, its size scaled like the transform, so a
// canvas shrunk to fit the screen takes paint only where it shows.
util::CenteredRect DrawnRect(const platform::RectTransform& t) {
    util::CenteredRect rect = util::RectWorldPos(t);
    const platform::Vec2 scale = t.LossyScale();
    rect.size = {rect.size.x * std::fabs(scale.x), rect.size.y * std::fabs(scale.y)};
    return rect;
}

}  // namespace

void PtdDrawingController::BeginInteraction(PtdObject& obj) {
    m_drawer = platform::LiveRef<PtdDrawer>(obj.ComponentSystem().GetComponent<PtdDrawer>());
}

void PtdDrawingController::RetainComponent(IComponent& comp) {
    if (typeid(comp) == typeid(PtdCanvas)) m_canvases.AddComponent(dynamic_cast<PtdCanvas*>(&comp));
}

void PtdDrawingController::UpdateController(float) {
    const PtdDrawer* drawer = m_drawer.Get();
    if (!drawer || !drawer->m_drawArea) return;
    const util::CenteredRect tip = DrawnRect(*drawer->m_drawArea);
    for (PtdCanvas* canvas : m_canvases.Components()) {
        if (!canvas->m_canvasArea || !util::Intersects(DrawnRect(*canvas->m_canvasArea), tip)) continue;
        canvas->Draw(drawer->m_drawArea->WorldPosition(), drawer->m_color);
    }
}

}  // namespace quorvane::pretend
