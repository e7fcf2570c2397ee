/*
 * Carries a good from rack to cart. While dragged it hangs under the mode's drag layer, if there
 * is one; on release the mode decides, and the good is either shrunk and handed to the cart for
 * good or sent back to the rack. InitItem must come before any drag, as the drag handlers use the
 * mode unchecked.
 */
#include "src/supermarket/KgmGroceryItemBase.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/IGroceryMode.h"
#include "src/supermarket/Util.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

void KgmGroceryItemBase::InitItem(IGroceryMode& controller, platform::RectTransform& parent,
                                  platform::RectTransform* cart, std::string id) {
    m_controller = &controller;
    m_parent = &parent;
    m_cart = cart;
    m_id = std::move(id);
    m_image = GetComponent<platform::Image>();
    InitDragPiece();
    m_childrenImages = Object()->GetComponentsInChildren<platform::Image>(true);
    m_isDraggable = true;
}

void KgmGroceryItemBase::OnDragStart() {
    if (platform::RectTransform* layer = m_controller->DragLayer())
        Object()->SetParent(&layer->Owner(), true);
}

void KgmGroceryItemBase::OnDragEnd() {
    // A yes here has already counted and recorded the good.
    if (m_controller->IsInCart(*this)) {
        PutInCart();
        return;
    }
    // m_posInit is an anchored position, which counts from the parent, so the rack becomes the
    // parent again before the glide.
    Object()->SetParent(&m_parent->Owner(), true);
    GlideTo(m_posInit);
}

void KgmGroceryItemBase::PutInCart() {
    m_isDraggable = false;
    m_rectTransform->SetSize(Util::FitWithin(m_rectTransform->Size(), CartedSize));
    if (m_cart) Object()->SetParent(&m_cart->Owner(), true);
    for (platform::Image* image : m_childrenImages) {
        image->raycastTarget = false;
        platform::RectTransform& t = image->Transform();
        t.SetSize(Util::FitWithin(t.Size(), CartedSize));
    }
    // Centred before OnCarted, so the glide's target counts from the middle.
    m_rectTransform->anchorMin = {0.5f, 0.5f};
    m_rectTransform->anchorMax = {0.5f, 0.5f};
    OnCarted();
}

}  // namespace tumblewick::supermarket
