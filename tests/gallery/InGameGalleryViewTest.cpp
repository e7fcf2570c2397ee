// The album through its own buttons: pages, enlarging, deleting, and the layout for the screen.
#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/Files.h"
#include "platform/ui/CanvasGroup.h"
#include "src/gallery/InGameGalleryZoomView.h"
#include "tests/gallery/AlbumStage.h"

namespace quorvane::ingamegallery::test {
namespace {

// Each test starts from pictures and a list on disk, then works the album through taps. Frames are
// numbered from 1, and Pic(frame) means whatever picture that frame holds on the current page, so
// its file name changes with paging and deleting.
class InGameGalleryViewTest : public AlbumStage {
protected:
    // `count` pictures p1.png, p2.png, ... listed oldest first.
    void EnterWithPictures(int count) {
        // The comma goes in only from the second entry on, so a count of 0 leaves an empty but
        // valid JSON array.
        std::string list;
        for (int i = 1; i <= count; ++i) {
            const std::string name = "p" + std::to_string(i) + ".png";
            PutPicture(name);
            list += (i > 1 ? "," : "") + std::string(R"({"m_fileName": ")") + name + "\"}";
        }
        // Pictures and list are both in place before the album is entered and opened.
        platform::test::WriteText(ListFile(), R"({"m_galleryImageData": [)" + list + "]}");
        EnterAlbum();
        OpenAlbum();
    }
    // Goes through the picture's own m_image, not through a path, so it still finds the image
    // after zooming or the confirm popup has moved it to another parent.
    platform::RectTransform& Image(int frame) { return Pic(frame).m_image->Transform(); }
};

TEST_F(InGameGalleryViewTest, PagesHoldSixPicturesAndTheLastPageGoesWhenItEmpties) {
    struct Case {
        int pictures;
        const char* counter;
        int shown;  // on the first page
    };
    // An album with no pictures still counts one page, six pictures just fill one, and the seventh
    // begins a second.
    for (const Case& c : {Case{0, "1 / 1", 0}, Case{6, "1 / 1", 6}, Case{7, "1 / 2", 6}}) {
        SCOPED_TRACE(c.pictures);
        // Clears the pictures of the round before, so each case has just its own files.
        std::filesystem::remove_all(PictureFolder());
        EnterWithPictures(c.pictures);
        EXPECT_TRUE(View().Object()->ActiveSelf());
        EXPECT_EQ(Counter(), c.counter);
        for (int frame = 1; frame <= 6; ++frame) {
            EXPECT_EQ(ShowsPicture(frame), frame <= c.shown) << frame;
            EXPECT_EQ(ShowsDelete(frame), frame <= c.shown) << frame;
            EXPECT_EQ(Pic(frame).m_emptyTemplate->ActiveSelf(), frame > c.shown) << frame;
        }
    }
    // The album is still open from the last case: seven pictures, on page 1 of 2.
    TapAlbum("Next");
    EXPECT_EQ(Counter(), "2 / 2");
    // Page 2 starts after six pictures, so its first frame holds the seventh and the other frames
    // stay empty.
    EXPECT_EQ(Pic(1).GetFileName(), "p7.png");
    EXPECT_FALSE(ShowsPicture(2));
    TapAlbum("Next");
    EXPECT_EQ(Counter(), "2 / 2") << "no page after the last";

    // p7.png is alone on page 2. Deleting it takes the page away, and the view falls back to page
    // 1, where frame 6 holds p6.png.
    TapAlbum("Content/Frame1/Delete");
    TapAlbum("ConfirmPopup/Content/Yes");
    EXPECT_EQ(Counter(), "1 / 1");
    EXPECT_EQ(Pic(6).GetFileName(), "p6.png");
    TapAlbum("Prev");
    EXPECT_EQ(Counter(), "1 / 1") << "no page before the first";
}

TEST_F(InGameGalleryViewTest, TwoTapsEnlargeAPictureTo80PercentOfTheZoomPlaceAndPutItBack) {
    EnterWithPictures(1);
    // Size and parent are noted before the tap, because enlarging changes both and the second half
    // compares against them.
    const Vec2 thumb = Image(1).Size();
    const std::string frame = Image(1).Owner().Parent()->Name();
    TapAlbum("Content/Frame1");
    EXPECT_TRUE(Pic(1).IsZoomed());
    EXPECT_EQ(Image(1).Owner().Parent()->Name(), "PicPlace");
    Frames(6);  // 0.1 s
    const float placeHeight = AlbumPart("ZoomView/PicPlace").Transform().Size().y;
    // The height is 80% of the place and the width follows from the 160:90 shape: a place 500 high
    // would give a picture 400 high and about 711 wide.
    EXPECT_NEAR(Image(1).Size().y, placeHeight * 0.8f, 0.01f);
    EXPECT_NEAR(Image(1).Size().x, placeHeight * 0.8f * 160.0f / 90.0f, 0.01f);
    EXPECT_EQ(Image(1).anchoredPosition, Vec2(0, 20));
    EXPECT_FALSE(View().m_zoomView->IsGrowing());
    EXPECT_EQ(AlbumPart("ZoomView").GetComponent<platform::CanvasGroup>()->alpha, 1.0f);

    TapAlbum("ZoomView/BlackCover");
    EXPECT_FALSE(Pic(1).IsZoomed());
    EXPECT_EQ(Image(1).Owner().Parent()->Name(), frame);
    EXPECT_EQ(Image(1).Size(), thumb);
    // The faded view must also stop catching touches, or it would keep them from the frames
    // beneath.
    EXPECT_FALSE(AlbumPart("ZoomView").GetComponent<platform::CanvasGroup>()->blocksRaycasts);
}

TEST_F(InGameGalleryViewTest, AZoomPlaceSmallerThanTheThumbnailShrinksThePictureToItAndStops) {
    EnterWithPictures(1);
    // 80% of a place 100 high is 80, which is below the thumbnail's height, so the size has to run
    // downwards here and still come to an end.
    AlbumPart("ZoomView/PicPlace").Transform().SetSize({200, 100});
    TapAlbum("Content/Frame1");
    Frames(10);
    EXPECT_NEAR(Image(1).Size().y, 80.0f, 0.01f);
    EXPECT_FALSE(View().m_zoomView->IsGrowing());
}

TEST_F(InGameGalleryViewTest, AnEmptyFrameIgnoresTaps) {
    EnterWithPictures(0);
    TapAlbum("Content/Frame1");
    EXPECT_FALSE(Pic(1).IsZoomed());
    // The zoom view stays fully transparent, so the tap did not open it without a picture either.
    EXPECT_EQ(AlbumPart("ZoomView").GetComponent<platform::CanvasGroup>()->alpha, 0.0f);
}

TEST_F(InGameGalleryViewTest, NoPutsTheThumbnailBackAsItWas) {
    EnterWithPictures(1);
    // Both are kept because the popup borrows the thumbnail itself: it moves to a PicPlace while
    // the question is up and must come back to the same spot.
    const Vec2 size = Image(1).Size(), pos = Image(1).anchoredPosition;
    TapAlbum("Content/Frame1/Delete");
    EXPECT_TRUE(AlbumPart("ConfirmPopup").ActiveSelf());
    EXPECT_EQ(Image(1).Owner().Parent()->Name(), "PicPlace");
    TapAlbum("ConfirmPopup/Content/No");
    EXPECT_FALSE(AlbumPart("ConfirmPopup").ActiveSelf());
    EXPECT_EQ(Image(1).Owner().Parent()->Name(), "Window");
    EXPECT_EQ(Image(1).Size(), size);
    EXPECT_EQ(Image(1).anchoredPosition, pos);
    EXPECT_TRUE(ShowsPicture(1));
    // Enlarging moves the same image, so this also shows that the refused delete left no state
    // behind that blocks it.
    TapAlbum("Content/Frame1");
    EXPECT_TRUE(Pic(1).IsZoomed()) << "it can be enlarged again";
}

TEST_F(InGameGalleryViewTest, ADeletedPictureStaysOnDiskUntilTheAlbumClosesOrTheGameGoesToTheBackground) {
    EnterWithPictures(2);
    TapAlbum("Content/Frame1/Delete");
    TapAlbum("ConfirmPopup/Content/Yes");
    // The album closes the gap at once, p2.png moving up to frame 1, while the file and the list
    // on disk still have p1.png.
    EXPECT_EQ(Pic(1).GetFileName(), "p2.png");
    EXPECT_TRUE(platform::Exists(PictureFolder() / "p1.png"));
    EXPECT_NE(platform::ReadFileText(ListFile())->find("p1.png"), std::string::npos) << "not yet written";
    TapAlbum("Close");
    EXPECT_FALSE(View().Object()->ActiveSelf());
    EXPECT_FALSE(platform::Exists(PictureFolder() / "p1.png"));
    EXPECT_EQ(platform::ReadFileText(ListFile())->find("p1.png"), std::string::npos);

    // Second round, for the other trigger: this time the album stays open and pausing the world
    // has to carry out the deletion.
    OpenAlbum();
    TapAlbum("Content/Frame1/Delete");
    TapAlbum("ConfirmPopup/Content/Yes");
    EXPECT_TRUE(platform::Exists(PictureFolder() / "p2.png"));
    world_->SetPaused(true);
    EXPECT_FALSE(platform::Exists(PictureFolder() / "p2.png"));
    // The exact text, without the space the fixture writes after the colon, shows that the list
    // was written again and is now empty.
    EXPECT_EQ(*platform::ReadFileText(ListFile()), R"({"m_galleryImageData":[]})");
}

TEST_F(InGameGalleryViewTest, AnUnreadablePictureShowsItsFrameEmptyAndTheAlbumStillOpens) {
    PutPicture("good.png");
    // Two ways to fail: gone.png is listed but has no file, and text.png has a file that does not
    // decode.
    platform::test::WriteText(PictureFolder() / "text.png", "not a picture");
    platform::test::WriteText(
        ListFile(),
        R"({"m_galleryImageData": [{"m_fileName": "gone.png"}, {"m_fileName": "text.png"},
                                  {"m_fileName": "good.png"}]})");
    EnterAlbum();
    OpenAlbum();
    EXPECT_EQ(Counter(), "1 / 1");
    // Unreadable entries keep their frames, so good.png stays in frame 3 and does not move up to
    // frame 1.
    EXPECT_FALSE(ShowsPicture(1));
    EXPECT_FALSE(ShowsPicture(2));
    EXPECT_TRUE(ShowsPicture(3));
    TapAlbum("Content/Frame2");
    EXPECT_FALSE(Pic(2).IsZoomed());
}

// The album laid out for the screen's shape, landscape and portrait.
TEST_F(InGameGalleryViewTest, TheLayoutFollowsTheScreensShape) {
    EnterAlbum({1320, 600});  // 2.2
    EXPECT_EQ(AlbumPart("Content").Transform().localScale, platform::Vec3(0.9f, 0.9f, 1.0f));

    // The portrait album is made from the real template by changing its names, so it follows later
    // changes to that template.
    std::ifstream file(POSY_SOURCE_DIR "/content/templates/systems/InGameGalleryManager.json");
    std::string portrait{std::istreambuf_iterator<char>(file), {}};
    for (size_t at = portrait.find("GalleryLandscape"); at != std::string::npos;
         at = portrait.find("GalleryLandscape")) {
        // 16 is the length of "GalleryLandscape". The new name does not contain the old one, so
        // searching from the start each time still ends.
        portrait.replace(at, 16, "GalleryPortrait");
    }
    EnterAlbum({600, 798}, portrait);  // 1.33
    EXPECT_EQ(Find("Background").Transform().localScale, platform::Vec3(1.4f, 1.4f, 1.0f));
    EXPECT_EQ(Manager().m_canvasScaler->screenMatchMode, platform::ScreenMatchMode::Expand);
    EXPECT_EQ(Manager().m_canvasScaler->referenceResolution, Vec2(720, 1280))
        << "turned for a portrait album";
}

}  // namespace
}  // namespace quorvane::ingamegallery::test
