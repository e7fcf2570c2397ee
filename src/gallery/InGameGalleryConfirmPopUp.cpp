/*
 * Lends a frame's image to the popup and returns it: Show remembers the frame, both answers call
 * ResetPlace before closing, and Yes then passes the frame to the view, which drops the entry.
 */
#include "src/gallery/InGameGalleryConfirmPopUp.h"

#include "platform/core/SceneObject.h"
#include "src/gallery/InGameGalleryPic.h"
#include "src/gallery/InGameGalleryView.h"

namespace quorvane::ingamegallery {

void InGameGalleryConfirmPopUp::InitConfirmPopup(InGameGalleryView& view) {
    m_controller = &view;
    Show(false, nullptr);
}

void InGameGalleryConfirmPopUp::Show(bool isShow, InGameGalleryPic* pic) {
    Object()->SetActive(isShow);
    m_toDeletePic = pic;
    if (!isShow || !pic || !m_picPlace) return;
    // Must run before the image is moved. With the place at y 100 and an image 400 high, the
    // content goes to 100 - 200 - 200 = -300.
    if (!m_checkPlacement && m_controller && !m_controller->IsLandscape() && m_popupContent && pic->m_image) {
        m_popupContent->anchoredPosition.y =
            m_picPlace->anchoredPosition.y - 0.5f * pic->m_image->Transform().Size().y - 200.0f;
    }
    m_checkPlacement = true;
    pic->PlaceInConfirmPopup(*m_picPlace);
}

void InGameGalleryConfirmPopUp::No() {
    InGameGalleryPic* pic = m_toDeletePic;
    if (!pic) return;
    if (m_controller) m_controller->PlayButtonSfx();
    pic->ResetPlace();
    Show(false, nullptr);
}

void InGameGalleryConfirmPopUp::Yes() {
    // Kept in a local because Show(false, nullptr) clears the member while Delete still needs the
    // frame.
    InGameGalleryPic* pic = m_toDeletePic;
    if (!pic) return;
    pic->ResetPlace();
    Show(false, nullptr);
    if (m_controller) m_controller->Delete(*pic);
}

POSY_REGISTER_TYPE(InGameGalleryConfirmPopUp)

}  // namespace quorvane::ingamegallery
