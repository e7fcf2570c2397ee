// Image management: pictures from the data folder mounted into their images on an event and let
// go on another; a missing, undecodable or badly named one leaves its image empty.
#include "platform/ui/Image.h"
#include "src/shell/PtdImageManagement.h"

#include <vector>

#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/Files.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

// An image finds its file by swapping prefixes: "img_apple" loses "img_", gains "shelf_" and
// becomes shelf/shelf_apple.png. "img" is shorter than "img_", so no file name can be made from
// it. Mounting and unmounting answer only to "open" and "close" from the sender "Listener".
constexpr const char* kBoard = R"([{"name": "Board", "components": [{"type": "PtdObject"},
  {"type": "PtdImageManagement", "spriteResourcesPath": "shelf", "fileNamePrefix": "shelf_", "objectNamePrefix": "img_",
   "fileType": 0,
   "onMountedEvs": [{"m_type": 1, "m_eventId": "open", "m_senderId": "Listener"}],
   "onUnmountedEvs": [{"m_type": 1, "m_eventId": "close", "m_senderId": "Listener"}]}],
  "children": [
    {"name": "img_apple", "components": [{"type": "Image"}, {"type": "PtdImageManagementUnit"}]},
    {"name": "img_pear", "components": [{"type": "Image"}, {"type": "PtdImageManagementUnit"}]},
    {"name": "img_kiwi", "components": [{"type": "Image"}, {"type": "PtdImageManagementUnit"}]},
    {"name": "img_bad", "components": [{"type": "Image"}, {"type": "PtdImageManagementUnit"}]},
    {"name": "img", "components": [{"type": "Image"}, {"type": "PtdImageManagementUnit"}]}]}])";

class PtdImageManagementTest : public DragStage {
protected:
    // The files are in place before the scene is entered. There is deliberately none for
    // "img_kiwi", and shelf_bad.png exists but holds plain text, so a missing file and an
    // undecodable one are separate cases.
    void SetUp() override {
        WritePicture("shelf/shelf_apple.png", 2, 3);
        WritePicture("shelf/shelf_pear.png", 4, 4);
        platform::test::WriteText(data_ / "shelf/shelf_bad.png", "not a picture");
        Enter(kBoard);
    }
    // Fills four bytes for each pixel with one value: 2 x 3 takes 24 bytes. The tests tell
    // pictures apart by size alone, and the apple's unequal sides would show up a swapped width
    // and height. A failed ASSERT leaves only this helper, and SetUp goes on.
    void WritePicture(const std::string& file, int width, int height) {
        const platform::PixelTexture pixels(width, height,
                                            std::vector<std::uint8_t>(width * height * 4, 200));
        const std::optional<std::vector<std::uint8_t>> png = platform::EncodePng(pixels);
        ASSERT_TRUE(png);
        ASSERT_TRUE(platform::CreateFolder((data_ / file).parent_path()));
        ASSERT_TRUE(platform::WriteFileAtomic(data_ / file, *png));
    }
    // The id passed in BaseSenderEv has to equal the m_senderId in kBoard, or the board doesn't
    // take the event as its own.
    void Send(const std::string& eventId) {
        auto* controller = Find("Controller").GetComponent<PtdGameController>();
        controller->BroadcastEvent(Object("Listener"), BaseSenderEv("Listener", eventId));
    }
    platform::SpritePtr SpriteOf(std::string_view image) {
        return Find(image).GetComponent<platform::Image>()->sprite;
    }
};

// Three of the five images stay empty, yet the board counts as mounted: a picture that fails
// neither stops the others nor undoes the mount.
TEST_F(PtdImageManagementTest, MountFillsEachImageFromItsFileAndLeavesTheOthersEmpty) {
    EXPECT_EQ(SpriteOf("img_apple"), nullptr);
    Send("open");
    const platform::SpritePtr apple = SpriteOf("img_apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->width, 2);
    EXPECT_EQ(apple->height, 3);
    ASSERT_NE(SpriteOf("img_pear"), nullptr);
    EXPECT_EQ(SpriteOf("img_pear")->width, 4);
    EXPECT_EQ(SpriteOf("img_kiwi"), nullptr) << "no file";
    EXPECT_EQ(SpriteOf("img_bad"), nullptr) << "a file that cannot be decoded counts as missing";
    EXPECT_EQ(SpriteOf("img"), nullptr) << "a name shorter than the prefix";
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "shelf_bad.png cannot be decoded"));
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error,
                              "the name of Canvas/Main/Board/img is shorter than its prefix"));
    EXPECT_TRUE(Find("Board").GetComponent<PtdImageManagement>()->isMounted);
}

// The sprites are compared as pointers, not by their looks. A second "open" must keep the same
// sprite, while "close" and "open" must make another one, though the file hasn't changed. The
// second "close" finds nothing mounted and must not get in the way of the next mount.
TEST_F(PtdImageManagementTest, ASecondMountLoadsNothingAndUnmountThenMountLoadsAnew) {
    Send("open");
    const platform::SpritePtr first = SpriteOf("img_apple");
    Send("open");
    EXPECT_EQ(SpriteOf("img_apple"), first);

    Send("close");
    EXPECT_EQ(SpriteOf("img_apple"), nullptr);
    EXPECT_EQ(SpriteOf("img_pear"), nullptr);
    EXPECT_FALSE(Find("Board").GetComponent<PtdImageManagement>()->isMounted);
    Send("close");

    Send("open");
    ASSERT_NE(SpriteOf("img_apple"), nullptr);
    EXPECT_NE(SpriteOf("img_apple"), first) << "made anew from the file";
}

}  // namespace
}  // namespace quorvane::pretend::test
