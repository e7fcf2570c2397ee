// Taking pictures: the one-second gate, the names, the list shown at once and saved after the file.
#include <string>

#include "platform/render/ScreenCapture.h"
#include "platform/services/Files.h"
#include "tests/gallery/AlbumStage.h"

namespace quorvane::ingamegallery::test {
namespace {

using ::testing::ElementsAre;

class InGameGalleryManagerTest : public AlbumStage {};

TEST_F(InGameGalleryManagerTest, CapturesHalfASecondApartGiveOnePictureASecondAndAHalfTwo) {
    EnterAlbum();
    Snap();
    // Half a second at 60 frames a second, so the next snap falls within the gate and adds
    // nothing. The 60 frames after it bring the time since the first picture to a second and a
    // half.
    Frames(30);
    Snap();
    EXPECT_EQ(ListedNames().size(), 1u);
    Frames(60);
    Snap();
    // The clock says the same second throughout: the second picture gets a free name.
    EXPECT_THAT(ListedNames(), ElementsAre("2026-03-07_16-05-09.png", "2026-03-07_16-05-09_1.png"));
    EXPECT_THAT(requested_, ElementsAre(PictureFolder() / "2026-03-07_16-05-09.png",
                                        PictureFolder() / "2026-03-07_16-05-09_1.png"));
    // The list file already exists here, written empty at start, so the text can be read; only the
    // new names must be missing.
    EXPECT_EQ(platform::ReadFileText(ListFile())->find("16-05-09"), std::string::npos)
        << "listed at once, saved after the pictures";
    WritePictures();
    const std::string saved = *platform::ReadFileText(ListFile());
    EXPECT_NE(saved.find(R"("m_fileName":"2026-03-07_16-05-09_1.png","m_thumbPos":{"x":4.0,"y":-2.0})"),
              std::string::npos)
        << saved;
}

TEST_F(InGameGalleryManagerTest, ANameAlreadyOnDiskIsNotTakenAgain) {
    // The picture is on disk but in no list, since a missing list starts empty. The suffix
    // therefore shows that the folder is consulted, not just the list.
    PutPicture("2026-03-07_16-05-09.png");
    EnterAlbum();
    Snap();
    EXPECT_THAT(ListedNames(), ElementsAre("2026-03-07_16-05-09_1.png"));
}

TEST_F(InGameGalleryManagerTest, APictureNotYetWrittenShowsEmptyAndFillsInAtTheNextRefresh) {
    EnterAlbum();
    Snap();
    OpenAlbum();
    // WritePictures has not run, so the entry has no file behind it yet.
    EXPECT_FALSE(ShowsPicture(1));
    EXPECT_TRUE(ShowsDelete(1)) << "listed, so it can be deleted";
    TapAlbum("Content/Frame1");
    EXPECT_FALSE(Pic(1).IsZoomed()) << "nothing to enlarge";
    // The album is closed and opened again because the frame looks for its file anew at that
    // refresh.
    TapAlbum("Close");
    WritePictures();
    OpenAlbum();
    EXPECT_TRUE(ShowsPicture(1));
}

TEST_F(InGameGalleryManagerTest, WithoutADisplayNothingIsListed) {
    // Removes the request hook that the stage's constructor installed, which is how a missing
    // display looks to the capture code.
    platform::SetScreenshotRequest({});
    EnterAlbum();
    Snap();
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "cannot be taken: there is no display"));
}

}  // namespace
}  // namespace quorvane::ingamegallery::test
