/*
 * Takes a picture out of its frame, enlarges it and puts it back. ZoomIn moves the picture under
 * m_picPlace and records where it starts; UpdateZoomView then runs two separate motions, a timed
 * glide of position and scale and a growth in size. ZoomOut drops both and leaves the placing to
 * the picture's ResetPlace. InitZoomView has to come first, because SetShown does nothing until
 * the canvas group is known.
 */
#include "src/gallery/InGameGalleryZoomView.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/gallery/InGameGalleryPic.h"
#include "src/gallery/InGameGalleryView.h"

namespace quorvane::ingamegallery {

namespace {

// One step of growth toward the target, from either side, stopping there.
float GrowToward(float value, float speed, float target, float dt) {
    const float next = value + speed * dt;
    // The sign of the speed tells which side the value comes from. From 100 toward 200 at speed
    // 1000, a dt of 0.05 gives 150, while a dt of 0.2 would give 300 and is cut to 200.
    return speed >= 0.0f ? std::min(next, target) : std::max(next, target);
}

}  // namespace

void InGameGalleryZoomView::InitZoomView(InGameGalleryView& view) {
    m_controller = &view;
    m_canvasGroup = GetComponent<platform::CanvasGroup>();
    SetShown(false);
}

void InGameGalleryZoomView::SetShown(bool shown) {
    if (!m_canvasGroup) return;
    m_canvasGroup->alpha = shown ? 1.0f : 0.0f;
    m_canvasGroup->interactable = shown;
    m_canvasGroup->blocksRaycasts = shown;
}

void InGameGalleryZoomView::PlayChain(const char* id) {
    // Building a new chain discards one that is still playing, so a quick zoom out replaces the
    // zoom in.
    m_tweener.emplace();
    m_tweener->Add(*Object(), true);
    m_tweener->PlayExistingTween({id});
}

void InGameGalleryZoomView::ZoomIn(InGameGalleryPic& pic) {
    if (!m_picPlace || !pic.m_image) return;
    m_isZoomedIn = true;
    m_activePic = &pic;
    m_activeImage = pic.m_image;
    platform::RectTransform& image = m_activeImage->Transform();
    // Done before the start position is read below, since anchoredPosition is relative to the
    // parent.
    m_activeImage->Object()->SetParent(&m_picPlace->Owner(), true);
    SetShown(true);
    PlayChain("tw_zoomin");
    m_picMoveTime = 0.0f;
    m_picMoveFrom = image.anchoredPosition;
    m_picScaleFrom = image.localScale;
    const platform::Vec2 native = pic.NativeSize();
    // Only the height decides the factor. A 1000 x 500 picture in a place 500 high gets 500 * 0.8
    // / 500 = 0.8, so its target is 800 x 400. A native height of 0 keeps the factor at 1 and
    // avoids the division.
    const float a = native.y > 0.0f ? m_picPlace->Size().y * 0.8f / native.y : 1.0f;
    m_targetSize = native * a;
    const platform::Vec2 size = image.Size();
    // Ten times the distance per second covers it in 0.1 s, whatever the size: from 200 to 800 the
    // speed is 6000.
    m_speedX = (m_targetSize.x - size.x) * m_zoomSpeed;
    m_speedY = (m_targetSize.y - size.y) * m_zoomSpeed;
}

void InGameGalleryZoomView::UpdateZoomView(float dt) {
    if (m_tweener && !m_tweener->Update(dt)) m_tweener.reset();
    if (!m_activeImage) return;
    platform::RectTransform& image = m_activeImage->Transform();
    if (m_picMoveTime) {
        *m_picMoveTime = std::min(*m_picMoveTime + dt, kMoveSeconds);
        const float t = *m_picMoveTime / kMoveSeconds;
        image.anchoredPosition = m_picMoveFrom + (kZoomedPos - m_picMoveFrom) * t;
        image.localScale = m_picScaleFrom + (platform::Vec3(1, 1, 1) - m_picScaleFrom) * t;
        if (t >= 1.0f) m_picMoveTime.reset();
    }
    if (!m_isZoomedIn) return;
    const platform::Vec2 size = image.Size();
    const platform::Vec2 grown{GrowToward(size.x, m_speedX, m_targetSize.x, dt),
                               GrowToward(size.y, m_speedY, m_targetSize.y, dt)};
    image.SetSize(grown);
    // Exact comparison works because GrowToward returns the target itself once it is reached.
    if (grown == m_targetSize) m_isZoomedIn = false;
}

void InGameGalleryZoomView::ZoomOut(InGameGalleryPic& pic) {
    pic.ResetPlace();
    SetShown(false);
    PlayChain("tw_zoomout");
    // Ends the glide, so no later update moves the picture away from its frame.
    m_picMoveTime.reset();
    m_activeImage = nullptr;
    m_activePic = nullptr;
    m_isZoomedIn = false;
}

void InGameGalleryZoomView::Back() {
    if (m_activePic) m_activePic->OnClick();
}

POSY_REGISTER_TYPE(InGameGalleryZoomView)

}  // namespace quorvane::ingamegallery
