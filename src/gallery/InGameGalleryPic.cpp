/*
 * Loads a picture into a frame, sizes it, and moves its image between the frame and the delete
 * popup. InitPic has to run before LoadImage, because it records the frame size that the fitting
 * uses. A successful load stores the size and position that ResetPlace later restores. Two flags
 * gate input: m_clickable is off while the image is in the popup, and m_zoom blocks the delete
 * button while the picture is enlarged.
 */
#include "src/gallery/InGameGalleryPic.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Log.h"
#include "src/gallery/InGameGalleryView.h"

namespace quorvane::ingamegallery {

void InGameGalleryPic::InitPic(InGameGalleryView& view) {
    m_controller = &view;
    // Read before any load: LoadImage resizes this same image, after which its size is the
    // picture's and no longer the frame's.
    if (m_image) m_picContainerSize = m_image->Transform().Size();
    m_clickable = true;
}

bool InGameGalleryPic::LoadImage(const std::filesystem::path& path, const std::string& filename,
                                 platform::Vec2 thumbPos, bool clearFirst) {
    if (clearFirst) ClearTexture();
    // Set before the load can fail, so an empty frame with a listed picture still knows which
    // entry its delete button means.
    m_fileName = filename;
    std::string error;
    std::shared_ptr<platform::PixelTexture> texture = platform::LoadImageFile(path / filename, &error);
    // Sizes of zero stop here because FitToFrame divides by them.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 || !m_image) {
        // Not yet written by the screenshot writer, removed, or not a picture: the frame stays empty.
        platform::LogInfo("album: " + filename + " shows empty: " + error);
        return false;
    }
    m_texture = std::move(texture);
    m_image->texture = m_texture;
    m_nativeSize = {static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())};
    m_defaultSize = FitToFrame(m_nativeSize);
    m_thumbPos = thumbPos;
    platform::RectTransform& image = m_image->Transform();
    image.SetSize(m_defaultSize);
    image.anchoredPosition = thumbPos;
    return true;
}

platform::Vec2 InGameGalleryPic::FitToFrame(platform::Vec2 native) const {
    const platform::Vec2 frame = m_picContainerSize;
    const bool landscape = !m_controller || m_controller->IsLandscape();
    // Landscape: the picture takes the frame's height; portrait: its width.
    const float s = landscape ? frame.y / native.y : frame.x / native.x;
    // In a landscape frame of 400x300, a 1920x1080 picture scales to about 533x300 and is
    // returned, as it covers the width. A 1000x1000 one gives 300x300, too narrow, so it goes on
    // below and becomes 400x400.
    const platform::Vec2 scaled = native * s;
    if (landscape ? scaled.x >= frame.x : scaled.y >= frame.y) return scaled;
    // Otherwise only the larger side is held to the frame's matching side.
    const float limit = landscape ? frame.x : frame.y;
    const float larger = std::max(native.x, native.y);
    return larger > limit ? native * (limit / larger) : native;
}

void InGameGalleryPic::ClearTexture() {
    if (m_image) m_image->texture.reset();
    m_texture.reset();
    m_nativeSize = {};
}

void InGameGalleryPic::ShowFilled(bool hasPicture, bool listed) {
    if (m_image) m_image->Object()->SetActive(hasPicture);
    if (m_emptyTemplate) {
        m_emptyTemplate->SetActive(!hasPicture);
        if (!hasPicture) m_emptyTemplate->SetAsLastSibling();
    }
    // A listed picture that cannot be shown can still be deleted.
    if (m_closeButton) m_closeButton->SetActive(listed);
    // Without a name, an unused frame matches no entry when the view looks one up.
    if (!listed) m_fileName.clear();
}

void InGameGalleryPic::OnClick() {
    if (!m_clickable || !m_controller || !m_texture) return;
    if (m_emptyTemplate && m_emptyTemplate->ActiveSelf()) return;
    m_zoom = !m_zoom;
    if (m_zoom) {
        m_controller->PicZoomIn(*this);
    } else {
        m_controller->PicZoomOut(*this);
    }
}

void InGameGalleryPic::Delete() {
    if (m_controller && m_clickable && !m_zoom) m_controller->ToDelete(*this);
}

void InGameGalleryPic::PlaceInConfirmPopup(platform::RectTransform& parent) {
    // Turns off both the tap and the delete button until ResetPlace turns them on again.
    m_clickable = false;
    if (!m_image) return;
    m_image->Object()->SetParent(&parent.Owner(), false);
    m_image->Transform().anchoredPosition = {0, 0};
}

void InGameGalleryPic::ResetPlace() {
    m_zoom = false;
    m_clickable = true;
    if (!m_image || !m_imagePlace) return;
    // The image goes home first; size, position and scale are then set anew, whatever the popup or
    // the zoom left in them.
    m_image->Object()->SetParent(&m_imagePlace->Owner(), false);
    platform::RectTransform& image = m_image->Transform();
    image.SetSize(m_defaultSize);
    image.anchoredPosition = m_thumbPos;
    image.localScale = {1, 1, 1};
}

POSY_REGISTER_TYPE(InGameGalleryPic)

}  // namespace quorvane::ingamegallery
