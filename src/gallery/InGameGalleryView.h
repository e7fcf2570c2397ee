/*
 * Declares the component that pages through the album's pictures and holds the scene parts it
 * works with. Describe registers the fields and the button handlers with the type registry, and
 * its check reports missing parts as data errors. The manager, the persister, the image list and
 * the scene parts are plain pointers, and the class declares no destructor that frees them, so
 * destroying the view leaves them alone. The names of files to delete are the view's own copies.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/gallery/GalleryImageData.h"

namespace quorvane::ingamegallery {

// Only pointers and references to these types are used here, so declaring them is enough. The zoom
// view's header declares this class in the same way, which keeps the two headers from including
// each other.
class InGameGalleryConfirmPopUp;
class InGameGalleryManager;
class InGameGalleryPersister;
class InGameGalleryPic;
class InGameGalleryZoomView;

// The album's pages: as many frames as m_pics, page buttons and the "page / pages" counter.
// Deletions wait in a list until SaveDeletedFiles, so a picture's file stays until the album
// is closed or the game goes to the background.
class InGameGalleryView : public platform::Component {
public:
    static constexpr const char* kBackground = "ingamegallery_bg";

    void InitView(InGameGalleryManager& controller, InGameGalleryPersister& persister, bool isLandscape);
    void UpdateView(float dt);
    void ShowView(bool isShow);
    void Refresh();
    void Next();
    void Prev();
    void Close();
    void ToDelete(InGameGalleryPic& pic);
    void Delete(InGameGalleryPic& pic);
    void PicZoomIn(InGameGalleryPic& pic);
    void PicZoomOut(InGameGalleryPic& pic);
    void SaveDeletedFiles();
    void Clear();
    // Fits the page to the screen's shape: width / height for a landscape album, else height / width.
    void LayoutAdjust(double aspect);
    bool IsLandscape() const { return m_isLandscape; }
    void PlayButtonSfx() const;

    int Page() const { return m_page; }
    int TotalPage() const { return m_totalPage; }
    // Hands out the member itself, not a copy, so a caller that keeps the reference sees later
    // changes to the list.
    const std::vector<std::string>& DeleteFileList() const { return m_deleteFileList; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_pics", &T::m_pics)
            .Field("m_bg", &T::m_bg)
            .Field("m_contentPlace", &T::m_contentPlace)
            .Field("m_curPageText", &T::m_curPageText)
            .Field("m_totalPageText", &T::m_totalPageText)
            .Field("m_zoomView", &T::m_zoomView)
            .Field("m_confirmPopup", &T::m_confirmPopup)
            .Field("m_next", &T::m_next)
            .Field("m_prev", &T::m_prev)
            .Field("m_pageGroup", &T::m_pageGroup)
            .Method("Next", &T::Next)
            .Method("Prev", &T::Prev)
            .Method("Close", &T::Close)
            .Check([](const T& c, platform::DataCheck& check) {
                // An empty list gives this one error, as the loop below then has nothing to visit.
                // The background, the texts, the buttons and the page group are not checked, so
                // they can be null without an error being reported.
                if (c.m_pics.empty()) check.Error("m_pics", "the album needs at least one frame");
                for (const InGameGalleryPic* pic : c.m_pics) {
                    // Reported once for each empty entry: two null frames among four give two
                    // errors.
                    if (!pic) check.Error("m_pics", "holds an empty entry");
                }
                if (!c.m_zoomView) check.Error("m_zoomView", "the album needs its zoom view");
                if (!c.m_confirmPopup) check.Error("m_confirmPopup", "the album needs its delete popup");
            });
    }

    std::vector<InGameGalleryPic*> m_pics;
    platform::Image* m_bg = nullptr;
    platform::RectTransform* m_contentPlace = nullptr;
    platform::Text* m_curPageText = nullptr;
    platform::Text* m_totalPageText = nullptr;
    InGameGalleryZoomView* m_zoomView = nullptr;
    InGameGalleryConfirmPopUp* m_confirmPopup = nullptr;
    platform::RectTransform* m_next = nullptr;
    platform::RectTransform* m_prev = nullptr;
    platform::RectTransform* m_pageGroup = nullptr;

private:
    void CountPages();
    void ShowPageLabel();

    InGameGalleryManager* m_controller = nullptr;
    InGameGalleryPersister* m_persister = nullptr;
    bool m_isLandscape = true;
    // Pages count from 1, so a view that has not been set up reports page 1 of 1.
    int m_page = 1;
    int m_totalPage = 1;
    int m_totalPicsInView = 0;
    // Null at first. The list lives outside the view, so a change made through this pointer
    // reaches whoever else uses it.
    std::vector<GalleryImageData>* m_allImages = nullptr;
    std::vector<std::string> m_deleteFileList;
};

}  // namespace quorvane::ingamegallery
