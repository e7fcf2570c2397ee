// Selection strips built from a folder of pictures: their order, places and sizes, the picture
// a tap picks, swipes that scroll instead, and the container kind that sends its container's name.
#include <memory>
#include <string>

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "tests/pretend/components/TapStage.h"
#include "tests/support/PictureFiles.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// A strip 600 wide across the canvas centre whose pictures start at x = -250, 100 apart:
// a_cat at -250, b_dog at -150, c_cow at -50. The strip scrolls between -400 and 0.
constexpr const char* kStripFields = R"("m_spriteFolder": "pics", "m_pictureStep": [100, 0], "m_maxSize": 80,
    "m_limit": [-400, 0], "m_hasSelectedEv": true, "m_senderId": "strip")";

std::string PictureStrip() {
    return std::string(R"([{"name": "Strip", "rect": {"size": [600, 100]}, "components": [{"type": "Image"},
      {"type": "PtdObject"}, {"type": "PtdSelection", "m_reference": "Canvas/Main/Strip/Picture", )") +
           kStripFields + R"(}],
      "children": [{"name": "Picture", "rect": {"pos": [-250, 0], "size": [60, 60]}, "components": [{"type": "Image"}]}]}])";
}

std::string MagnetStrip() {
    return std::string(R"([{"name": "Strip", "rect": {"size": [600, 100]}, "components": [{"type": "Image"},
      {"type": "PtdObject"}, {"type": "PtdSelectionWithContainer", "m_reference": "Canvas/Main/Strip/Magnet", )") +
           kStripFields + R"(}],
      "children": [{"name": "Magnet", "rect": {"pos": [-250, 0], "size": [90, 90]}, "components": [{"type": "Image"}],
        "children": [{"name": "Picture", "rect": {"size": [60, 60]}, "components": [{"type": "Image"}]}]}]}])";
}

class Selection : public TapStage {
protected:
    void SetUp() override {
        // Written out of order: the strip takes them sorted by name.
        ASSERT_TRUE(platform::test::WritePicture(pictures_ / "pics/c_cow.png", 40, 40));
        ASSERT_TRUE(platform::test::WritePicture(pictures_ / "pics/a_cat.png", 160, 80));
        ASSERT_TRUE(platform::test::WritePicture(pictures_ / "pics/b_dog.png", 64, 64));
        sprites_ =
            std::make_unique<platform::SpriteLibrary>(std::vector<std::filesystem::path>{pictures_.Path()});
        platform::SetSprites(sprites_.get());
    }
    void TearDown() override {
        Leave();
        platform::SetSprites(nullptr);
    }

    Vec2 StripPos() { return Pos("Strip"); }
    // Taps the canvas point x along the strip's line, as the strip stands now.
    void TapAt(float x) { Tap(Screen({x, 0})); }

    platform::test::ScratchFolder pictures_;
    std::unique_ptr<platform::SpriteLibrary> sprites_;
};

TEST_F(Selection, ThePicturesFollowTheFolderInOrderEachAStepFromTheLastAndWithinTheMaximumSize) {
    Enter(PictureStrip());
    platform::SceneObject& strip = Find("Strip");
    ASSERT_EQ(strip.ChildCount(), 3u);
    struct Expected {
        const char* name;
        const char* sprite;
        float x;
        Vec2 size;
    };
    const Expected expected[] = {{"Picture", "pics/a_cat", -250, {80, 40}},
                                 {"Picture1", "pics/b_dog", -150, {64, 64}},
                                 {"Picture2", "pics/c_cow", -50, {40, 40}}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        platform::SceneObject& picture = *strip.Child(i);
        EXPECT_EQ(picture.Name(), expected[i].name);
        const auto* image = picture.GetComponent<platform::Image>();
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_EQ(image->sprite->name, expected[i].sprite);
        EXPECT_FALSE(image->raycastTarget);
        EXPECT_EQ(picture.Transform().anchoredPosition, Vec2(expected[i].x, 0));
        EXPECT_EQ(picture.Transform().Size(), expected[i].size);
    }
}

TEST_F(Selection, ATapPicksTheNearestPictureCloserThan200UnitsAndTheEarlierOnATie) {
    Enter(PictureStrip());
    struct Case {
        float x;
        const char* picked;  // nullptr: nothing
    };
    const Case cases[] = {{-240, "a_cat"}, {-200, "a_cat"}, {-199, "b_dog"},
                          {149, "c_cow"},  {150, nullptr},  {200, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Log().clear();
        TapAt(c.x);
        if (c.picked) {
            EXPECT_THAT(Log(), ElementsAre("heard " + std::string(c.picked) + " 1"));
        } else {
            EXPECT_TRUE(Log().empty());
        }
    }
}

TEST_F(Selection, ASwipeScrollsTheStripWithinItsLimitsAndSelectsNothing) {
    Enter(PictureStrip());
    DragBy(Screen({0, 0}), {-150, 0});
    Frames(120);  // the glide after the release comes to rest
    EXPECT_TRUE(Log().empty());
    const float x = StripPos().x;
    EXPECT_LT(x, -100.0f);
    EXPECT_GE(x, -400.0f);
    EXPECT_EQ(StripPos().y, 0.0f);
    // The pictures moved with the strip: c_cow is now at x - 50 on the canvas.
    TapAt(x - 45);
    EXPECT_THAT(Log(), ElementsAre("heard c_cow 1"));
}

TEST_F(Selection, TheContainerKindRenamesEachContainerToItsPictureAndSendsThatName) {
    Enter(MagnetStrip());
    platform::SceneObject& strip = Find("Strip");
    ASSERT_EQ(strip.ChildCount(), 3u);
    EXPECT_EQ(strip.Child(0)->Name(), "a_cat");
    EXPECT_EQ(strip.Child(2)->Name(), "c_cow");
    const auto* picture = strip.Child(1)->Child(0)->GetComponent<platform::Image>();
    EXPECT_EQ(picture->sprite->name, "pics/b_dog");
    EXPECT_TRUE(strip.Child(1)->GetComponent<platform::Image>()->sprite == nullptr)
        << "the container keeps its look";
    TapAt(-150);
    EXPECT_THAT(Log(), ElementsAre("heard b_dog 1"));
}

}  // namespace
}  // namespace quorvane::pretend::test
