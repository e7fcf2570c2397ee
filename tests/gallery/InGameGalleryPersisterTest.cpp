// Lists read back from disk that the album must not trust: names that reach outside the picture
// folder, entries of the wrong shape, and a file that is not a list at all.
#include <string>
#include <vector>

#include "platform/services/Files.h"
#include "tests/gallery/AlbumStage.h"

namespace quorvane::ingamegallery::test {
namespace {

using ::testing::ElementsAre;

class InGameGalleryPersisterTest : public AlbumStage {};

TEST_F(InGameGalleryPersisterTest, AnEntryThatIsNotAPlainNameIsSkippedAndNeverLoadedOrDeleted) {
    // Seen from the picture folder, "../ptddata.txt" is exactly this file, so loading or deleting
    // that entry would touch it. The check at the end shows that it survives.
    platform::test::WriteText(data_.Path() / "ptddata.txt", "{}");
    PutPicture("kept.png");
    // Eight entries, of which only the last is kept. Entry 4 has a number for a name and entry 6
    // is a bare string instead of an object; both get the same message.
    platform::test::WriteText(ListFile(), R"({"m_galleryImageData": [
        {"m_fileName": "../ptddata.txt", "m_thumbPos": {"x": 0, "y": 0}},
        {"m_fileName": "sub/x.png"}, {"m_fileName": ".."}, {"m_fileName": ""}, {"m_fileName": 7}, {"m_thumbPos": {}},
        "kept.png",
        {"m_fileName": "kept.png", "m_thumbPos": {"x": "left", "y": 3}}]})");
    EnterAlbum();
    EXPECT_THAT(ListedNames(), ElementsAre("kept.png"));
    // The index in a message is the entry's position in the file, counting the skipped ones.
    const std::string where = ListFile().string() + ": m_galleryImageData[";
    EXPECT_TRUE(
        log_.Contains(platform::LogLevel::Error, where + "0]: m_fileName \"../ptddata.txt\" is not a plain"));
    EXPECT_TRUE(
        log_.Contains(platform::LogLevel::Error, where + "4]: m_fileName is missing or not a string"));
    EXPECT_TRUE(
        log_.Contains(platform::LogLevel::Error, where + "6]: m_fileName is missing or not a string"));
    // "left" spoils the whole place: y is a proper 3, yet the picture sits at (0, 0) and not at
    // (0, 3).
    EXPECT_EQ(Pic(1).m_image->Transform().anchoredPosition, Vec2(0, 0))
        << "a thumbnail place that is no number";

    // Deleting through the album removes the one kept picture and saves the list, which drops the
    // skipped entries from disk as well.
    OpenAlbum();
    TapAlbum("Content/Frame1/Delete");
    TapAlbum("ConfirmPopup/Content/Yes");
    TapAlbum("Close");
    EXPECT_FALSE(platform::Exists(PictureFolder() / "kept.png"));
    EXPECT_TRUE(platform::Exists(data_.Path() / "ptddata.txt"));
    EXPECT_EQ(*platform::ReadFileText(ListFile()), R"({"m_galleryImageData":[]})");
}

TEST_F(InGameGalleryPersisterTest, AListThatCannotBeReadIsSetAsideAndMadeAgainFromThePictures) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Text cut off in the middle of a string, valid JSON whose member has the wrong type, and
    // valid JSON with an array at the top.
    for (const Case& c : {Case{"not JSON", "{\"m_galleryImageData\": [{\"m_fi"},
                          Case{"a list that is not an array", R"({"m_galleryImageData": 5})"},
                          Case{"not an object", "[1, 2]"}}) {
        SCOPED_TRACE(c.name);
        // The rounds share one data folder. A .bad file left from the round before would let the
        // check for it pass without a new one being made.
        std::filesystem::remove_all(PictureFolder());
        std::filesystem::remove(ListFile().string() + ".bad");
        // Made in the order b, a but expected as a, b: the rebuilt list goes by name. notes.txt
        // lies beside them to show that only pictures are taken in.
        PutPicture("b.png");
        PutPicture("a.png");
        platform::test::WriteText(PictureFolder() / "notes.txt", "not a picture");
        platform::test::WriteText(ListFile(), c.text);
        EnterAlbum();
        EXPECT_THAT(ListedNames(), ElementsAre("a.png", "b.png"));
        EXPECT_TRUE(platform::Exists(ListFile().string() + ".bad"));
        // The rebuilt list is on disk without WritePictures. The thumbnail places were lost with
        // the old list, so they start again at 0.
        EXPECT_EQ(*platform::ReadFileText(ListFile()),
                  R"({"m_galleryImageData":[{"m_fileName":"a.png","m_thumbPos":{"x":0.0,"y":0.0}},)"
                  R"({"m_fileName":"b.png","m_thumbPos":{"x":0.0,"y":0.0}}]})");
    }
}

TEST_F(InGameGalleryPersisterTest, AMissingListStartsEmptyAndIsWrittenAtOnce) {
    EnterAlbum();
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "in game gallery data doesnt exist, create new"));
    EXPECT_EQ(*platform::ReadFileText(ListFile()), R"({"m_galleryImageData":[]})");
    EXPECT_TRUE(platform::Exists(PictureFolder())) << "the picture folder is made at start";
}

}  // namespace
}  // namespace quorvane::ingamegallery::test
