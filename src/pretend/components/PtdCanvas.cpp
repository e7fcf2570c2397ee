/*
 * Builds the pool of dabs by cloning the reference image, then paints by moving, sizing, tinting
 * and showing one pooled dab per call. The reference itself is the first dab, so init hides it and
 * moves it under the canvas area. Nothing can be drawn before init has filled the pool.
 */
#include "src/pretend/components/PtdCanvas.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Clone.h"

namespace quorvane::pretend {

void PtdCanvas::InitComponent(core::ISceneStarter&, IGameController&) {
    if (!m_reference || !m_canvasArea) return;
    platform::SceneObject& reference = *m_reference->Object();
    for (int i = 0; i < m_maxCapacity; ++i) {
        platform::Image* dab = m_reference;
        if (i > 0)
            dab =
                platform::Instantiate(reference, reference.Parent(), false)->GetComponent<platform::Image>();
        CreateRenderer(*dab);
    }
}

void PtdCanvas::CreateRenderer(platform::Image& image) {
    platform::SceneObject& dab = *image.Object();
    dab.SetName(m_reference->Object()->Name());
    dab.Transform().anchoredPosition = {0, 0};
    dab.SetParent(&m_canvasArea->Owner(), true);
    dab.SetActive(false);
    m_renderers.push_back(&image);
}

bool PtdCanvas::CanDraw(platform::Vec3 pos) const {
    for (const platform::Image* dab : m_renderers) {
        const platform::Vec3 at = dab->Transform().WorldPosition();
        if (platform::Approximately(at.x, pos.x) && platform::Approximately(at.y, pos.y)) return false;
    }
    return true;
}

void PtdCanvas::Draw(platform::Vec3 pos, platform::Color color) {
    if (m_renderers.empty() || !CanDraw(pos)) return;
    const int count = static_cast<int>(m_renderers.size());
    // m_curIdx may equal the pool size after a draw and is brought back here. With three dabs, the
    // fourth draw uses index 0 when recycling; otherwise it uses index 2 again, as does each later
    // draw.
    if (m_curIdx >= count) m_curIdx = m_isRecycleable ? 0 : count - 1;
    platform::Image& dab = *m_renderers[static_cast<size_t>(m_curIdx)];
    dab.Transform().SetWorldPosition(pos);
    dab.Transform().SetSize(m_size);
    dab.color = color;
    dab.Object()->SetActive(true);
    ++m_curIdx;
}

POSY_REGISTER_TYPE(PtdCanvas)

}  // namespace quorvane::pretend
