// Pictures chosen by the end of an event id, from a list, the packed resources or the download
// folder, and the download folder's pictures filling marked images when a scene wakes.
#include <filesystem>
#include <string>

#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/ui/Image.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/components/PtdSpriteLoaderController.h"
#include "src/tween/TweenSpriteAnim.h"
#include "tests/pretend/components/DragStage.h"
#include "tests/pretend/components/LifetimeFixtures.h"

namespace quorvane::pretend::test {
namespace {

// A scene controller filling marks from the data folder's "gameplay/art".
constexpr const char* kLoaderRoot =
    R"({"name": "SpriteLoader", "components": [{"type": "PtdSpriteLoaderController",
    "m_mainScreen": "Canvas/Main", "m_resourcesToLoadFolder": "gameplay/art"}]})";

// Two sources of pictures stand side by side: sprites_ holds the packed ones by name and size, and
// PNG files written under data_ play the download folder. A bee can exist in both, 64 x 32 packed
// and 12 x 6 as a file, so its size tells which source was used.
class SpriteLoading : public DragStage {
protected:
    // The sizes differ so that a test can tell pictures apart by the size an image takes. Names
    // matter too: cloud3 and sky_3 both end in 3, and bee exists with and without the "animal_"
    // prefix.
    SpriteLoading()
        : sprites_({{"gameplay/art/sky_1", {10, 10}},
                    {"gameplay/art/sky_2", {20, 10}},
                    {"gameplay/art/cloud3", {30, 10}},
                    {"gameplay/art/sky_3", {40, 10}},
                    {"gameplay/art/bee", {64, 32}},
                    {"gameplay/art/animal_bee", {32, 64}},
                    {"gameplay/art/placeholder", {8, 8}}}) {}

    // The sender id travels inside the event, and the listener merely broadcasts it. Senders such
    // as "wind" or "sign" therefore need no object of that name in the scene.
    void Send(const std::string& sender, const std::string& id) {
        world_->Find("Controller")
            ->GetComponent<PtdGameController>()
            ->BroadcastEvent(Object("Listener"), BaseSenderEv(sender, id));
    }
    platform::Image& ImageOf(const std::string& name) { return *Find(name).GetComponent<platform::Image>(); }
    // A cleared image has a null sprite, which is reported as "none" instead of being
    // dereferenced.
    std::string SpriteOf(const std::string& name) {
        const platform::SpritePtr& sprite = ImageOf(name).sprite;
        return sprite ? sprite->name : "none";
    }
    // A w x h picture written as a PNG file under the data folder.
    void WritePicture(const std::string& relative, int w, int h) {
        const std::filesystem::path file = data_.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // Four bytes a pixel, all 200: the tests tell these pictures apart by name and size, not
        // by colour.
        const auto png = platform::EncodePng(
            platform::PixelTexture(w, h, std::vector<std::uint8_t>(static_cast<size_t>(w * h * 4), 200)));
        // Guards the dereference of png below. A failed ASSERT leaves only this helper, so the
        // test that called it runs on with the failure recorded.
        ASSERT_TRUE(png);
        platform::test::WriteText(file, std::string(png->begin(), png->end()));
    }
    // The file exists under a picture's name but holds plain text, so it is found and then fails
    // to decode, unlike a file that is missing.
    void WriteBroken(const std::string& relative) {
        std::filesystem::create_directories((data_.Path() / relative).parent_path());
        platform::test::WriteText(data_.Path() / relative, "not a picture");
    }

    // The stage with the sprite loader controller beside the game controller.
    static StageContent WithLoader() {
        StageContent stage;
        stage.controllers = kLoaderRoot;
        return stage;
    }

    SizedSprites sprites_;
    // Must stay declared after sprites_, which it is given: members are constructed in this order
    // and destroyed in reverse.
    ScopedSprites scoped_{sprites_};
};

// The sky listens for "sky" followed by the picture's index, from the sky's sender.
std::string Sky(bool usingPrefix) {
    // For "sky3" the part after the entry's "sky" is "3". With the prefix that makes "sky_3", the
    // fourth picture; without it cloud3 comes first among the names ending in 3. Positions go with
    // pictures by index, so the third entry belongs to cloud3 and sky_3 has none.
    return std::string(
               R"([{"name": "Sky", "rect": {"size": [50, 50]}, "components": [{"type": "Image", "sprite": "gameplay/art/sky_1"},
        {"type": "PtdObject"}, {"type": "PtdSpritesLoadable",
         "m_onShouldLoadSpriteEv": [{"m_type": 1, "m_eventId": "sky", "m_compareEvType": 2, "m_senderId": "sky"},
                                    {"m_type": 1, "m_eventId": "weather", "m_compareEvType": 4, "m_senderId": "wind"}],
         "m_spriteList": ["gameplay/art/sky_1", "gameplay/art/sky_2", "gameplay/art/cloud3", "gameplay/art/sky_3"],
         "m_spritePosition": [{}, {}, {"m_shouldChangePosition": true, "m_position": [5, 6]}],
         "m_nativeSizeRatio": 2, "m_filenamePrefix": "sky_", "m_autoSetAlpha": true, "m_usingPrefix": )") +
           (usingPrefix ? "true" : "false") + "}]}]";
}

TEST_F(SpriteLoading, AListPicksItsPictureByTheEndOfTheEventIdWithOrWithoutAPrefix) {
    struct Case {
        bool usingPrefix;
        const char* sender;
        const char* id;
        const char* picture;
        float alpha;
    };
    const Case cases[] = {
        {true, "sky", "sky3", "gameplay/art/sky_3", 1},    // the prefix and the index
        {false, "sky", "sky3", "gameplay/art/cloud3", 1},  // the first name ending in the index
        {true, "sky", "sky9", "gameplay/art/sky_1", 0},    // none: hidden, the picture stays
        {false, "sky", "skyxcloud3", "gameplay/art/sky_1",
         0},                                            // a name shorter than the index never ends in it
        {false, "wind", "w", "gameplay/art/sky_1", 0},  // an id shorter than the entry's names nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.usingPrefix ? " with prefix" : " without"));
        // Entered anew for each row, or a picture or an alpha of 0 left by one row could pass for
        // the result of the next.
        Enter(Sky(c.usingPrefix));
        Send(c.sender, c.id);
        EXPECT_EQ(SpriteOf("Sky"), c.picture);
        EXPECT_EQ(ImageOf("Sky").color.a, c.alpha);
    }
    // Runs without the prefix because that picks cloud3, the one picture with a position to move
    // to. Its 30 x 10 times the ratio 2 gives 60 x 20, in place of the rect's 50 x 50.
    Enter(Sky(false));
    Send("sky", "sky3");
    EXPECT_EQ(Pos("Sky"), (Vec2{5, 6})) << "its position data moves it";
    EXPECT_EQ(Find("Sky").Transform().Size(), (Vec2{60, 20})) << "native size times the ratio";
}

// The picture sign listens for "pic_" and the picture's name; `fields` add to the loadable's.
std::string Sign(const std::string& fields) {
    // `fields` is joined on straight after the last field, so it has to begin with a comma. The
    // sign names the "SpriteLoader" object, which is in the scene only when the test enters with
    // WithLoader().
    return R"([{"name": "Sign", "rect": {"size": [50, 50]}, "components": [{"type": "Image", "sprite": "gameplay/art/placeholder"},
        {"type": "PtdObject"}, {"type": "PtdResourceLoadable",
         "m_onShouldLoadSpriteEv": [{"m_type": 1, "m_eventId": "pic_", "m_compareEvType": 2, "m_senderId": "sign"}],
         "m_folderName": "gameplay/art", "m_spriteLoaderController": "SpriteLoader")" +
           fields + "}]}]";
}

TEST_F(SpriteLoading, AResourceIsLoadedFromThePackedPicturesByFolderPrefixAndTheEndOfTheId) {
    Enter(Sign(R"(, "m_fileNamePrefix": "animal_", "m_useCustomSize": true,
        "m_customSize": [{"m_evName": "pic_bee", "m_maxSize": 16}], "m_useCustomPosition": true,
        "m_customPosition": [{"m_evName": "pic_bee", "m_position": [7, 8]}])"),
          WithLoader());
    // "pic_" is cut off and "bee" is left, so folder, prefix and rest make
    // "gameplay/art/animal_bee". A lost prefix would still find a packed picture, the plain bee,
    // which is why the full name is checked.
    Send("sign", "pic_bee");
    EXPECT_EQ(sprites_.Asked().back(), "gameplay/art/animal_bee");
    EXPECT_EQ(SpriteOf("Sign"), "gameplay/art/animal_bee");
    // The picture is 32 x 64; its longer side is brought down to 16, a quarter, and the width
    // follows to 8.
    EXPECT_EQ(Find("Sign").Transform().Size(), (Vec2{8, 16})) << "its native size limited to 16";
    EXPECT_EQ(Pos("Sign"), (Vec2{7, 8}));
    Send("sign", "pic_wasp");
    EXPECT_EQ(SpriteOf("Sign"), "none") << "a picture that is not there clears the image";
}

TEST_F(SpriteLoading, ADownloadedPictureIsLoadedOnceAndAnUnreadableOrUnsafeNameGivesNone) {
    WritePicture("gameplay/art/bee.png", 12, 6);
    WriteBroken("gameplay/art/snail.png");
    Enter(Sign(R"(, "m_loadFromDownloadFolder": true, "m_nativeSizeRatio": 1)"), WithLoader());
    Send("sign", "pic_bee");
    // Kept to compare with the sprite shown after the second "pic_bee" below.
    const platform::SpritePtr bee = ImageOf("Sign").sprite;
    ASSERT_NE(bee, nullptr);
    // The file's width; the packed bee of the same name would give 64.
    EXPECT_EQ(bee->width, 12);
    EXPECT_EQ(Find("Sign").Transform().Size(), (Vec2{12, 6}));
    Send("sign", "pic_snail");
    EXPECT_EQ(ImageOf("Sign").sprite, nullptr) << "a picture that does not decode counts as missing";
    // Asked for a second time so that the log count below would reach 2 if each request reported
    // the broken file again.
    Send("sign", "pic_snail");
    Send("sign", "pic_bee");
    // Compares the pointers, so an equal picture decoded afresh would fail here.
    EXPECT_EQ(ImageOf("Sign").sprite, bee) << "decoded once for the scene";
    const auto lines = log_.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const platform::LogLine& line) {
                                return line.text.find("snail.png") != std::string::npos;
                            }),
              1)
        << "logged once, with its path";

    // After "pic_" these leave "../bee", "art/bee", "..", "a\b" with a single backslash, and an
    // empty name.
    for (const char* unsafe : {"pic_../bee", "pic_art/bee", "pic_..", "pic_a\\b", "pic_"}) {
        SCOPED_TRACE(unsafe);
        // Puts a picture in the image first, so that the null below is the work of the id under
        // test and not left over from the round before.
        Send("sign", "pic_bee");
        Send("sign", unsafe);
        EXPECT_EQ(ImageOf("Sign").sprite, nullptr);
    }
    // The message quotes the name with "pic_" already removed.
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "\"../bee\" is not a plain picture name"));
}

TEST_F(SpriteLoading, MarkedImagesAndAnimationFramesAreFilledFromTheDownloadFolderWhenTheSceneWakes) {
    // The files are written before Enter, because marks are filled as the scene wakes.
    WritePicture("gameplay/art/tree.png", 16, 24);
    WritePicture("gameplay/art/sun_face.png", 8, 8);
    WriteBroken("gameplay/art/broken.png");
    // "nothing.png" is never written, while "broken.png" exists and does not decode; both marks
    // start with the placeholder so that keeping it can be seen. The sun's paths pair with its
    // clips by position, and both clips start as sky_1, so only the second should change.
    const std::string objects = R"([
      {"name": "Tree", "components": [{"type": "Image", "sprite": "gameplay/art/placeholder"},
        {"type": "PtdSpriteLoader", "m_path": "tree.png"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Image"}, {"type": "PtdSpriteLoader", "m_path": "tree.png"}]},
      {"name": "Missing", "components": [{"type": "Image", "sprite": "gameplay/art/placeholder"},
        {"type": "PtdSpriteLoader", "m_path": "nothing.png"}]},
      {"name": "Broken", "components": [{"type": "Image", "sprite": "gameplay/art/placeholder"},
        {"type": "PtdSpriteLoader", "m_path": "broken.png"}]},
      {"name": "Sun", "components": [{"type": "Image"},
        {"type": "TweenSpriteAnim", "m_tweenData": {"m_id": "blink"},
         "m_clips": [{"m_sprite": "gameplay/art/sky_1", "m_duration": 1}, {"m_sprite": "gameplay/art/sky_1", "m_duration": 0.2}]},
        {"type": "PtdTweenSpriteLoader", "m_path": ["", "sun_face.png"]}]}])";
    Enter(objects, WithLoader());
    // A picture from a file is named after the file, without folder or extension, whereas packed
    // ones carry their whole path.
    EXPECT_EQ(SpriteOf("Tree"), "tree");
    EXPECT_EQ(ImageOf("Tree").sprite->height, 24);
    // Both marks name "tree.png" and must hold the very same sprite, as the pointers are compared.
    // Hidden starts with no picture, so it cannot match unless it was filled.
    EXPECT_EQ(ImageOf("Hidden").sprite, ImageOf("Tree").sprite)
        << "hidden marks too, one picture for one path";
    EXPECT_EQ(SpriteOf("Missing"), "gameplay/art/placeholder") << "a mark keeps its picture";
    EXPECT_EQ(SpriteOf("Broken"), "gameplay/art/placeholder");
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "broken.png"));
    const auto& clips = Find("Sun").GetComponent<tween::TweenSpriteAnim>()->Clips();
    EXPECT_EQ(clips[0].m_sprite->name, "gameplay/art/sky_1") << "an empty path leaves the frame";
    EXPECT_EQ(clips[1].m_sprite->name, "sun_face");
}

}  // namespace
}  // namespace quorvane::pretend::test
