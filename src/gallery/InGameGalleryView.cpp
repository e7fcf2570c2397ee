/*
 * Pages through the album, one picture per frame, with pages counted from 1. InitView keeps a
 * pointer to the persister's own vector, so captures and deletions change the same list;
 * CountPages and Refresh then bring the labels and frames in line with it. A deletion goes from
 * the frame to the popup and back to Delete, which drops the entry at once but only notes the file
 * name. SaveDeletedFiles, which Close calls, saves the list and has the noted files removed.
 */
#include "src/gallery/InGameGalleryView.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "src/gallery/InGameGalleryConfirmPopUp.h"
#include "src/gallery/InGameGalleryManager.h"
#include "src/gallery/InGameGalleryPersister.h"
#include "src/gallery/InGameGalleryPic.h"
#include "src/gallery/InGameGalleryZoomView.h"

namespace quorvane::ingamegallery {

void InGameGalleryView::InitView(InGameGalleryManager& controller, InGameGalleryPersister& persister,
                                 bool isLandscape) {
    m_controller = &controller;
    m_persister = &persister;
    m_isLandscape = isLandscape;
    m_page = 1;
    m_allImages = &persister.AllImages();
    m_deleteFileList.clear();
    m_totalPicsInView = static_cast<int>(m_pics.size());
    CountPages();
    if (m_curPageText) m_curPageText->text = "1";
    // Hiding returns before the frames are touched, so this can come ahead of their InitPic below.
    ShowView(false);
    if (m_zoomView) m_zoomView->InitZoomView(*this);
    if (m_confirmPopup) m_confirmPopup->InitConfirmPopup(*this);
    for (InGameGalleryPic* pic : m_pics) {
        if (pic) pic->InitPic(*this);
    }
    const platform::Vec2 screen = GetWorld() ? GetWorld()->ScreenSize() : platform::Vec2{};
    if (screen.x > 0.0f && screen.y > 0.0f) {
        // Width over height in landscape, height over width in portrait: 1920x1080 and 1080x1920
        // both give about 1.78, so the limits in LayoutAdjust start from 1 upwards.
        LayoutAdjust(m_isLandscape ? static_cast<double>(screen.x) / screen.y
                                   : static_cast<double>(screen.y) / screen.x);
    }
}

void InGameGalleryView::UpdateView(float dt) {
    if (m_zoomView) m_zoomView->UpdateZoomView(dt);
}

void InGameGalleryView::LayoutAdjust(double aspect) {
    if (m_isLandscape) {
        if (aspect <= 1.61) {
            // These shifts add to the current positions, so another call would push the buttons
            // further out; InitView calls this once per run.
            if (m_next) m_next->anchoredPosition.x += 70.0f;
            if (m_prev) m_prev->anchoredPosition.x -= 70.0f;
        } else if (m_contentPlace && aspect >= 2.4) {
            m_contentPlace->localScale = {0.8f, 0.8f, 1.0f};
        } else if (m_contentPlace && aspect >= 2.16) {
            m_contentPlace->localScale = {0.9f, 0.9f, 1.0f};
        }
        // Tested apart from the chain above, so at 2.2 the content shrinks to 0.9 and the page
        // group moves as well. With a view 1920 wide and a group 200 wide, x becomes 960 - 100 =
        // 860.
        if (aspect >= 1.9 && m_pageGroup) {
            m_pageGroup->anchoredPosition.x = Transform().Size().x * 0.5f - m_pageGroup->Size().x * 0.5f;
        }
        return;
    }
    if (aspect <= 1.5) {
        if (m_controller && m_controller->m_canvasScaler) {
            m_controller->m_canvasScaler->screenMatchMode = platform::ScreenMatchMode::Expand;
        }
        if (m_bg) m_bg->Transform().localScale = {1.4f, 1.4f, 1.0f};
    } else if (aspect > 2.17 && m_contentPlace && !m_pics.empty() && m_pics.front()) {
        // Makes two frames plus 50 units span the view: a width of 1080 and frames of 490 give
        // 1080 / 1030, about 1.05.
        const float s = Transform().Size().x / (2.0f * m_pics.front()->GetWidth() + 50.0f);
        m_contentPlace->localScale = {s, s, 1.0f};
    }
}

void InGameGalleryView::CountPages() {
    const int pictures = m_allImages ? static_cast<int>(m_allImages->size()) : 0;
    // At least 1, so an album without frames does not divide by zero.
    const int frames = std::max(m_totalPicsInView, 1);
    // Rounds up: 7 pictures in 3 frames give (7 + 2) / 3 = 3 pages. An empty album still has one
    // page.
    m_totalPage = pictures == 0 ? 1 : (pictures + frames - 1) / frames;
    if (m_totalPageText) m_totalPageText->text = std::to_string(m_totalPage);
}

void InGameGalleryView::ShowPageLabel() {
    if (m_curPageText) m_curPageText->text = std::to_string(m_page);
}

void InGameGalleryView::ShowView(bool isShow) {
    Object()->SetActive(isShow);
    if (!isShow) {
        if (m_controller) m_controller->StopOpenSfx();
        return;
    }
    // Captures may have lengthened the list since the last count.
    CountPages();
    // Clear drops the sprite, so it is set again here when missing.
    if (m_bg && !m_bg->sprite) m_bg->SetSpriteByName(kBackground);
    Refresh();
    if (m_controller) m_controller->PlayOpenSfx();
}

void InGameGalleryView::Refresh() {
    if (!m_allImages || !m_controller) return;
    for (size_t i = 0; i < m_pics.size(); ++i) {
        InGameGalleryPic* pic = m_pics[i];
        if (!pic) continue;
        // Page 3 with 4 frames starts at entry 4 * 2 = 8.
        const size_t index = static_cast<size_t>(m_totalPicsInView) * static_cast<size_t>(m_page - 1) + i;
        if (index < m_allImages->size()) {
            const GalleryImageData& image = (*m_allImages)[index];
            const bool loaded =
                pic->LoadImage(m_controller->ImagePath(), image.m_fileName, image.m_thumbPos, true);
            pic->ShowFilled(loaded, true);
        } else {
            pic->ClearTexture();
            pic->ShowFilled(false, false);
        }
    }
}

void InGameGalleryView::Next() {
    PlayButtonSfx();
    // On the last page the step is taken back and nothing is reloaded.
    if (++m_page > m_totalPage) {
        m_page = m_totalPage;
        return;
    }
    ShowPageLabel();
    Refresh();
}

void InGameGalleryView::Prev() {
    PlayButtonSfx();
    if (--m_page < 1) {
        m_page = 1;
        return;
    }
    ShowPageLabel();
    Refresh();
}

void InGameGalleryView::Close() {
    PlayButtonSfx();
    // Closing is what commits the deletions; until then their files stay on disk.
    SaveDeletedFiles();
    if (m_controller) {
        m_controller->Show(false);
    } else {
        ShowView(false);
    }
}

void InGameGalleryView::ToDelete(InGameGalleryPic& pic) {
    PlayButtonSfx();
    if (m_confirmPopup) m_confirmPopup->Show(true, &pic);
}

void InGameGalleryView::Delete(InGameGalleryPic& pic) {
    if (m_controller) m_controller->PlayDeleteSfx();
    if (!m_allImages) return;
    const std::string name = pic.GetFileName();
    const auto found =
        std::find_if(m_allImages->begin(), m_allImages->end(),
                     [&name](const GalleryImageData& image) { return image.m_fileName == name; });
    if (found != m_allImages->end()) {
        m_allImages->erase(found);
        // Only noted here: the file must outlive the saved list that still names it.
        m_deleteFileList.push_back(name);
    }
    CountPages();
    // The page just emptied: show the one before (there is always a first page).
    if (m_page > 1 && static_cast<int>(m_allImages->size()) == m_totalPicsInView * (m_page - 1)) {
        // With 4 frames, page 3 is empty once 8 entries remain, as 4 * 2 = 8.
        --m_page;
        ShowPageLabel();
    }
    // Entries after the erased one have moved up a place, so the frames are filled again.
    Refresh();
}

void InGameGalleryView::PicZoomIn(InGameGalleryPic& pic) {
    if (m_controller) m_controller->PlayClickPicSfx();
    if (m_zoomView) m_zoomView->ZoomIn(pic);
}

void InGameGalleryView::PicZoomOut(InGameGalleryPic& pic) {
    if (m_controller) m_controller->PlayClickPicSfx();
    if (m_zoomView) m_zoomView->ZoomOut(pic);
}

void InGameGalleryView::SaveDeletedFiles() {
    // The save is queued before the removals; in the other order, an interruption could leave the
    // list naming files already gone.
    if (m_persister) m_persister->Save();
    if (m_controller) {
        for (const std::string& name : m_deleteFileList) m_controller->DeleteFile(name);
    }
    m_deleteFileList.clear();
}

void InGameGalleryView::Clear() {
    for (InGameGalleryPic* pic : m_pics) {
        // The list and the page number stay, so the next ShowView(true) can load the same page
        // again.
        if (pic) pic->ClearTexture();
    }
    if (m_bg) m_bg->sprite.reset();
}

void InGameGalleryView::PlayButtonSfx() const {
    if (m_controller) m_controller->PlayButtonSfx();
}

POSY_REGISTER_TYPE(InGameGalleryView)

}  // namespace quorvane::ingamegallery
