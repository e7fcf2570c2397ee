// Parts on a fixture doll whose pictures are written into the data folder: picked from a strip
// by touch, redrawn, shown, hidden and taken off, with their sub-parts and several images.
#include <algorithm>
#include <memory>
#include <set>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "src/modifier/PtdModifierComponentMultiObject.h"
#include "src/modifier/PtdModifierComponentSingleObject.h"
#include "src/modifier/PtdModifierStructure.h"
#include "tests/modifier/ModifierStage.h"
#include "tests/support/ScratchFolder.h"

namespace tumblewick::modifier::test {
namespace {

constexpr const char* kDoll = "Canvas/Main/Doll";

class PtdModifierComponentTest : public ModifierStage {
protected:
    void SetUp() override {
        // The last argument is the picture's side in pixels: hair3 gets 13, hair8 gets 18 and
        // hair12 gets 22. Different sides let the drawn size tell which picture was used.
        for (int n : {3, 8, 12}) WritePart("character/hair", "hair" + std::to_string(n), 10 + n);
        // Number 12 alone has a back picture and a shade, so picking 3 or 8 shows what becomes of
        // sub-parts that have no file of their own.
        WritePart("character/hair/back", "hair12", 30);
        WritePart("character/hair", "hair12_shade", 16);
        for (int n : {1, 2}) WritePart("character/glasses", "glasses" + std::to_string(n));
        for (int n : {1, 3}) WritePart("character/sticker", "sticker" + std::to_string(n), 40);
        WritePart("character/deco", "deco1");
        // Entered last, so the pictures are already on disk when the doll and the strip look for
        // them.
        Enter("Doll");
    }
    platform::Image& Picture(const std::string& part) {
        return Get<platform::Image>(std::string(kDoll) + "/" + part);
    }
    // Hands out the base type, so tests read the state and send events through what it shares with
    // other kinds of part. The sticker, drawn by several objects, is fetched by its own type
    // instead.
    PtdModifierComponent& Part(const std::string& part) {
        return Get<PtdModifierComponentSingleObject>(std::string(kDoll) + "/" + part);
    }
    // Taps the strip picture of that name ("hair12").
    void Pick(const std::string& name) {
        // Finds the picture by its sprite name, so a test depends on neither the order nor the
        // object names in the strip. The first match is tapped and ends the search.
        platform::SceneObject& strip = Find("Canvas/Main/Strip");
        for (size_t i = 0; i < strip.ChildCount(); ++i) {
            const auto* image = strip.Child(i)->GetComponent<platform::Image>();
            if (image->sprite && image->sprite->name == "gameplay/character/hair/" + name) {
                Tap("Canvas/Main/Strip/" + strip.Child(i)->Name());
                return;
            }
        }
        // Records a failure without ending the test: the checks after Pick still run, on a doll
        // that was not tapped.
        ADD_FAILURE() << "no picture " << name << " in the strip";
    }
};

TEST_F(PtdModifierComponentTest,
       APickedPictureIsDrawnAtItsSizeTimesTheMultiplierWhereItsRangeSaysAndRedrawnWhenPickedAgain) {
    Pick("hair12");
    const platform::Image& hair = Picture("Hair");
    ASSERT_NE(hair.sprite, nullptr);
    EXPECT_EQ(hair.sprite->name, "gameplay/character/hair/hair12");
    EXPECT_EQ(hair.Transform().Size(), (platform::Vec2{44, 44}));  // 22 px × 2
    EXPECT_EQ(hair.color.a, 1.0f);
    EXPECT_EQ(hair.Transform().anchoredPosition, (platform::Vec2{30, 40}));
    EXPECT_EQ(hair.Transform().localRotation, 15.0f);
    EXPECT_EQ(Part("Hair").GetComponent(), ModifierComponent(12, true));

    // `hair` refers to the live Image, so after the second tap `hair.sprite` reads the new
    // picture, while this copy still holds the old one to compare with.
    const platform::SpritePtr first = hair.sprite;
    Pick("hair12");
    // Off first, then on: a newly decoded picture, nothing kept from before.
    ASSERT_NE(hair.sprite, nullptr);
    EXPECT_NE(hair.sprite, first);
    // The log names the file with its extension, whereas the sprite's own name goes without it.
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "gameplay/character/hair/hair12.png"));
}

TEST_F(PtdModifierComponentTest, ShowAndHideOnlyHandlePartsInTheOtherStateAndMinusOneTakesThePartOff) {
    auto& glasses = Part("Glasses");
    EXPECT_EQ(glasses.GetComponent(), ModifierComponent(1, false));  // the default look's glasses are hidden
    const quorvane::pretend::BaseSenderEv hide("ctl_glasses", "hide_glasses");
    const quorvane::pretend::BaseSenderEv show("ctl_glasses", "show_glasses");
    // Events go straight to the part here because the return value matters: true means it acted.
    // Starting hidden, the four calls give hide false, show true, show again false, hide true, so
    // a repeat is refused in both directions.
    EXPECT_FALSE(glasses.OnReceiveEvent(hide, quorvane::pretend::EventScope::Global));
    EXPECT_TRUE(glasses.OnReceiveEvent(show, quorvane::pretend::EventScope::Global));
    EXPECT_NE(Picture("Glasses").sprite, nullptr);
    EXPECT_FALSE(glasses.OnReceiveEvent(show, quorvane::pretend::EventScope::Global));
    EXPECT_TRUE(glasses.OnReceiveEvent(hide, quorvane::pretend::EventScope::Global));
    EXPECT_EQ(Picture("Glasses").sprite, nullptr);
    EXPECT_EQ(Picture("Glasses").color.a, 0.0f);

    // The minus sign belongs to the number: "hair-1" is the prefix "hair" and the suffix -1, which
    // takes the part off instead of naming a picture.
    Send("Canvas/Main/Strip", "picker_hair", "hair-1");
    EXPECT_EQ(Part("Hair").GetComponent(), ModifierComponent(-1, true));
    // This holds together with the comparison above, so passing true along with -1 does not give a
    // shown part.
    EXPECT_FALSE(Part("Hair").GetComponent().isShowing);
    EXPECT_EQ(Picture("Hair").sprite, nullptr);
    EXPECT_EQ(Picture("Hair").Transform().Size(), (platform::Vec2{1, 1}));
}

TEST_F(PtdModifierComponentTest, SuffixesThatAreNotWholeNumbersChangeNothing) {
    Send("Canvas/Main/Strip", "picker_hair", "hair3");
    // In turn: no suffix, a letter, a digit with a letter after it, a number beyond 32 bits, and a
    // space before the digit. A lenient parser would read 3 from "hair3x" and "hair 3", the number
    // already worn, so for those two the false return is what tells that the event was refused.
    for (const char* id : {"hair", "hairx", "hair3x", "hair99999999999", "hair 3"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Part("Hair").OnReceiveEvent(quorvane::pretend::BaseSenderEv("picker_hair", id),
                                                 quorvane::pretend::EventScope::Global));
        EXPECT_EQ(Part("Hair").GetComponent(), ModifierComponent(3, true));
    }
}

TEST_F(PtdModifierComponentTest, AMissingPictureLeavesThePartEmptyAndNamesThePath) {
    Send("Canvas/Main/Strip", "picker_hair", "hair3");
    // SetUp writes no hair5. Because hair3 was drawn just before, the null sprite below also shows
    // that the old picture does not linger when the new one fails to load.
    Send("Canvas/Main/Strip", "picker_hair", "hair5");
    EXPECT_EQ(Picture("Hair").sprite, nullptr);
    EXPECT_EQ(Part("Hair").GetComponent(), ModifierComponent(5, true));  // kept as chosen
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "no picture at"));
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "gameplay/character/hair/hair5.png"));
}

TEST_F(PtdModifierComponentTest, APictureThatDoesNotDecodeIsMissing) {
    // The file exists but holds plain text, so the part ends up as empty as with a missing file
    // and the log message tells the two cases apart.
    platform::test::WriteText(platform::PersistentDataPath() / "gameplay/character/hair/hair7.png",
                              "not a picture");
    Send("Canvas/Main/Strip", "picker_hair", "hair7");
    EXPECT_EQ(Picture("Hair").sprite, nullptr);
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "hair7.png does not decode"));
}

TEST_F(PtdModifierComponentTest, APartThatIsNotSavedIsDrawnButLeftOutOfTheLook) {
    auto& doll = Get<PtdModifierStructure>(kDoll);
    ModifierStructure look;
    look.Set("hair", ModifierComponent(8, true));
    look.Set("deco", ModifierComponent(1, true));
    doll.SetStructure(look);
    EXPECT_NE(Picture("Deco").sprite, nullptr);
    const ModifierStructure saved = doll.GetStructure();
    EXPECT_FALSE(saved.Contains("deco"));
    EXPECT_TRUE(saved.Contains("hair"));
    // Unmounting clears the pictures of the parts that belong to the look. Deco is not saved, so
    // it stays drawn, and hair keeps its number 8 although nothing is drawn for it.
    doll.UnmountStructure();
    EXPECT_EQ(Picture("Hair").sprite, nullptr);
    EXPECT_NE(Picture("Deco").sprite, nullptr);
    EXPECT_EQ(*doll.GetStructure().Find("hair"), ModifierComponent(8, true));  // states stay
}

TEST_F(PtdModifierComponentTest, SubPartsAndTheSecondImageFollowTheirPartAndClearWithIt) {
    Send("Canvas/Main/Strip", "picker_hair", "hair12");
    // The back picture has the same file name as the hair, in a folder of its own; the shade sits
    // beside the hair with "_shade" added to the name.
    EXPECT_EQ(Picture("HairBack").sprite->name, "gameplay/character/hair/back/hair12");
    EXPECT_EQ(Picture("Hair/Shade").sprite->name, "gameplay/character/hair/hair12_shade");
    Send("Canvas/Main/Strip", "picker_hair", "hair3");
    // Number 3 pairs with no file, and hair3 has no shade.
    EXPECT_EQ(Picture("HairBack").sprite, nullptr);
    EXPECT_EQ(Picture("Hair/Shade").sprite, nullptr);

    // Each number of the sticker has its own object: 1 is drawn on Door and 3 on Bonnet. Going
    // from 1 to 3 must therefore empty Door as well as fill Bonnet, or both would show.
    auto& sticker = Get<PtdModifierComponentMultiObject>(std::string(kDoll) + "/Sticker");
    sticker.SetComponent(ModifierComponent(1, true));
    EXPECT_NE(Picture("Sticker/Door").sprite, nullptr);
    EXPECT_EQ(Picture("Sticker/Door").Transform().Size(), (platform::Vec2{20, 20}));  // its own 0.5
    EXPECT_EQ(Picture("Sticker/Bonnet").sprite, nullptr);
    sticker.SetComponent(ModifierComponent(3, true));
    EXPECT_EQ(Picture("Sticker/Door").sprite, nullptr);
    EXPECT_NE(Picture("Sticker/Bonnet").sprite, nullptr);
    sticker.SetComponent(ModifierComponent(3, false));
    EXPECT_EQ(Picture("Sticker/Bonnet").sprite, nullptr);
}

TEST_F(PtdModifierComponentTest, AfterManyChangesTheLiveTexturesAreThoseOfTheShownParts) {
    // Collected once, inactive objects included, so a sub-part switched off at this moment is
    // still watched in the rounds that follow.
    const std::vector<platform::Image*> images = Find(kDoll).GetComponentsInChildren<platform::Image>(true);
    std::vector<std::weak_ptr<platform::Texture>> decoded;
    for (int i = 0; i < 100; ++i) {
        Send("Canvas/Main/Strip", "picker_hair", i % 2 ? "hair8" : "hair12");
        Send("Canvas/Main/Strip", "picker_glasses", i % 3 ? "glasses1" : "glasses2");
        for (const platform::Image* image : images) {
            // Weak references note each picture without keeping it alive; strong ones would make
            // every texture look leaked.
            if (image->sprite) decoded.push_back(image->sprite->texture);
        }
    }
    std::set<const platform::Texture*> live;
    for (const auto& texture : decoded) {
        // The same texture is noted again in each round it stays on show, so a set counts it once.
        if (auto held = texture.lock()) live.insert(held.get());
    }
    const auto shown = std::count_if(images.begin(), images.end(),
                                     [](const platform::Image* i) { return i->sprite != nullptr; });
    // A texture kept after its part changed would make the left side larger; two images sharing
    // one would make it smaller.
    EXPECT_EQ(live.size(), static_cast<size_t>(shown));
}

}  // namespace
}  // namespace tumblewick::modifier::test
