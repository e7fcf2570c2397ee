/*
 * Prepares a good for dragging, with its picture at half size and its starting position stored,
 * and passes the end of each glide to the subclass.
 */
#include "src/supermarket/KgmPopulatedItem.h"

#include "platform/core/SceneObject.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void KgmPopulatedItem::InitPopulatedItem(IPopulateable&, std::string id, platform::SpritePtr sprite,
                                         platform::Vec2 pos) {
    m_id = std::move(id);
    MakeDragHandler();
    if (m_content) {
        m_contentRect = &m_content->Transform();
        m_content->sprite = std::move(sprite);
        quorvane::util::SetNativeSize(*m_content);
        // Holds the halved size: a rect of 200 by 100 after SetNativeSize gives 100 by 50.
        m_nativeSize = m_contentRect->Size() * 0.5f;
        m_contentRect->SetSize(m_nativeSize);
    }
    m_posInit = pos;
    m_rectTransform->anchoredPosition = pos;
    m_isDraggable = true;
}

void KgmPopulatedItem::UpdatePopulateItem(float dt) {
    if (UpdateGlide(dt)) CheckStateDone();
}

}  // namespace tumblewick::supermarket
