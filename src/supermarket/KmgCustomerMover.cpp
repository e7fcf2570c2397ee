/*
 * Walks a figure sideways at a fixed speed between its starting x and a right border, both set by
 * InitCustomerMover, without which Move does nothing.
 */
#include "src/supermarket/KmgCustomerMover.h"

#include <algorithm>

namespace tumblewick::supermarket {

void KmgCustomerMover::InitCustomerMover(const platform::RectTransform& parentArea) {
    m_rect = &Transform();
    // An area 1000 wide puts the border at 800.
    rightBorder = parentArea.Size().x - RightMargin;
    m_initX = m_rect->anchoredPosition.x;
}

void KmgCustomerMover::Move(float dt, bool isBackward) {
    if (!m_rect) return;
    float& x = m_rect->anchoredPosition.x;
    if (!isBackward) {
        x = std::min(x + m_speed * dt, rightBorder);
        return;
    }
    x -= m_speed * dt;
    if (x <= m_initX) {
        x = m_initX;
        m_isMoving = false;
    }
}

POSY_REGISTER_TYPE(KmgCustomerMover)

}  // namespace tumblewick::supermarket
