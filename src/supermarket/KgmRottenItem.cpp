/*
 * Takes a rotten good from pulsing on the shelf to gliding home or shrinking away. A drag start
 * informs the segment and ends the pulse; at the drag's end the segment's answer picks the
 * outcome, and UpdateRottenItem moves the glide and both tweens.
 */
#include "src/supermarket/KgmRottenItem.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmRottenSegment.h"
#include "src/supermarket/ScaleTweens.h"

namespace tumblewick::supermarket {

void KgmRottenItem::InitRottenItem(KgmRottenSegment& segment) {
    m_controller = &segment;
    InitDragPiece();
    // Read before the pulse starts, since SetPulse(false) restores this scale and a later reading
    // could catch it mid-pulse.
    m_scaleInit = m_rectTransform->localScale;
    SetPulse(true);
    m_isDraggable = true;
}

void KgmRottenItem::SetPulse(bool flag) {
    if (flag) {
        m_tweenPulse = StartPulse(*Object());
        return;
    }
    if (!m_tweenPulse) return;
    m_tweenPulse.reset();
    m_rectTransform->localScale = m_scaleInit;
}

void KgmRottenItem::UpdateRottenItem(float dt) {
    UpdateGlide(dt);
    UpdateTween(m_tweenPulse, dt);
    UpdateTween(m_tweenScale, dt);
}

quorvane::util::CenteredRect KgmRottenItem::Rect() const {
    return quorvane::util::RectWorldPos(Transform());
}

void KgmRottenItem::OnDragStart() {
    Object()->SetAsLastSibling();
    if (m_controller) m_controller->OnItemStartDrag(*this);
    SetPulse(false);
}

void KgmRottenItem::OnDragEnd() {
    // Without a segment the drop counts as a miss, and the good glides home.
    if (!m_controller || !m_controller->IsItemTrashed(*this)) {
        GlideTo(m_posInit);
        return;
    }
    m_isDraggable = false;
    GlideTo(InTrash);
    m_tweenScale = StartShrink(*Object());
}

void KgmRottenItem::DropInto(platform::RectTransform& trash) {
    Object()->SetParent(&trash.Owner(), true);
    // Changing the anchors would shift the good on screen, so its world position is taken first
    // and put back afterwards.
    const platform::Vec3 at = m_rectTransform->WorldPosition();
    m_rectTransform->anchorMin = {0.5f, 0.5f};
    m_rectTransform->anchorMax = {0.5f, 0.5f};
    m_rectTransform->SetWorldPosition(at);
}

POSY_REGISTER_TYPE(KgmRottenItem)

}  // namespace tumblewick::supermarket
