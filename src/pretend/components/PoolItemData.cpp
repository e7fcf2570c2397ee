/*
 * Remembers where a pooled object rests, shows it on release and puts it back on return.
 * InitPoolItem has to run before the first Retain, which writes the recorded place back.
 */
#include "src/pretend/components/PoolItemData.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PoolItemData::InitPoolItem() {
    if (!m_item) return;
    const platform::RectTransform& root = *m_item->RootTransform();
    m_originPos = root.anchoredPosition;
    // Rounds to the nearest whole number, so 89.6 is kept as 90.
    m_originRotation = std::nearbyint(root.localRotation);
    m_originTrasformParent = root.Owner().Parent();
    m_originParent = platform::LiveRef<PtdObject>(m_item->Parent());
}

void PoolItemData::Release() {
    if (m_item) m_item->Object()->SetActive(true);
    m_isReleased = true;
}

void PoolItemData::Retain(bool showOnStart) {
    m_isReleased = false;
    if (!m_item) return;
    platform::RectTransform& root = *m_item->RootTransform();
    root.Owner().SetParent(m_originTrasformParent.Get(), true);
    // Written after the change of parent, which keeps the world position and so may alter the
    // anchored one.
    root.anchoredPosition = m_originPos;
    root.localRotation = m_originRotation;
    root.localScale = {1.0f, 1.0f, root.localScale.z};
    m_item->SetParent(m_originParent.Get());
    m_item->Object()->SetActive(showOnStart);
}

POSY_REGISTER_TYPE(PoolItemData)

}  // namespace quorvane::pretend
