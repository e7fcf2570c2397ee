// A puppet showing one picture of a catalogue: keys and values chosen by taps, stepped by arrows,
// kept through a reload, and a respawn that only brings the start's alpha and scale back.
#include <map>
#include <string>
#include <vector>

#include "platform/scene/ContentCatalog.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/components/PtdArrayable.h"
#include "src/pretend/save/PtdPersister.h"
#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::HasSubstr;

// Pictures of known sizes, found by name.
class SizedSprites : public platform::SpriteSource {
public:
    // Any name outside the table gives null, as a missing picture would. The map's std::less<>
    // lets it be searched with a string_view without building a string first.
    platform::SpritePtr Load(std::string_view name) override {
        static const std::map<std::string, std::pair<int, int>, std::less<>> sizes = {
            {"shirt_red", {300, 300}},
            {"shirt_blue", {300, 300}},
            {"hat_red", {400, 200}},
            {"hat_blue", {100, 50}}};
        auto it = sizes.find(name);
        if (it == sizes.end()) return nullptr;
        return std::make_shared<platform::Sprite>(
            platform::Sprite{it->first, it->second.first, it->second.second, {}});
    }
    std::vector<platform::SpritePtr> LoadFolder(std::string_view) override { return {}; }
};

// The puppet starts as a blue shirt, half see-through; "next" and "prev" step the key through
// [shirt, hat]; a changed picture shows at alpha 0.8, at most 200 on its larger side.
std::string Puppet() {
    // "boot" has a button and a key event but is in neither the arrows' list nor m_keyData, so it
    // can be chosen by a tap while the catalogue has no picture for it. The object is saveable,
    // which the reload tests depend on.
    return R"([{"name": "Puppet", "rect": {"pos": [0, 100], "size": [100, 100]},
      "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}, {"type": "PtdObject", "m_isSaveable": true},
        {"type": "PtdArrayable", "m_target": "Canvas/Main/Puppet", "m_maxSize": 200, "m_onAppearAlpha": 0.8,
         "m_defaultKeyId": "shirt", "m_defaultValueId": "blue",
         "m_keyEvs": [{"m_type": 1, "m_senderId": "Remote", "m_eventId": "hat"},
                      {"m_type": 1, "m_senderId": "Remote", "m_eventId": "shirt"},
                      {"m_type": 1, "m_senderId": "Remote", "m_eventId": "boot"}],
         "m_valueEvs": [{"m_type": 1, "m_senderId": "Remote", "m_eventId": "red"},
                        {"m_type": 1, "m_senderId": "Remote", "m_eventId": "blue"}],
         "m_selectKeyEvs": [{"m_ids": ["shirt", "hat"], "m_selectEvs": [
           {"m_type": 1, "m_senderId": "Remote", "m_eventId": "next", "m_delta": 1},
           {"m_type": 1, "m_senderId": "Remote", "m_eventId": "prev", "m_delta": -1}]}],
         "m_keyData": [
           {"m_id": "shirt", "m_valueData": [{"m_id": "red", "m_sprite": "shirt_red"}, {"m_id": "blue", "m_sprite": "shirt_blue"}]},
           {"m_id": "hat", "m_valueData": [{"m_id": "red", "m_sprite": "hat_red"}, {"m_id": "blue", "m_sprite": "hat_blue"}]}]}]},
      )" + ToyStage::Remote({"hat", "shirt", "boot", "red", "blue", "next", "prev"}) +
           "]";
}

class Arrayable : public ToyStage {
protected:
    void SetUp() override {
        // Installed before the scene is entered, because the component looks up its first picture,
        // shirt_blue, while starting.
        platform::SetSprites(&sprites_);
        EnterToys(Puppet());
    }
    void TearDown() override {
        // The scene goes first, while its sprite source is still installed. The global pointer is
        // then cleared before sprites_ is destroyed with the fixture.
        Leave();
        platform::SetSprites(nullptr);
    }

    platform::Image& Picture() { return *Find("Puppet").GetComponent<platform::Image>(); }
    // An image without a sprite reads as "none", so a failed comparison prints a name instead of
    // following a null pointer.
    std::string Shown() { return Picture().sprite ? Picture().sprite->name : "none"; }
    PtdArrayable& Component() { return *Find("Puppet").GetComponent<PtdArrayable>(); }

    SizedSprites sprites_;
};

TEST_F(Arrayable, AKeyThenAValueShowThatPictureAtItsAlphaAndLimitedSize) {
    EXPECT_EQ(Shown(), "shirt_blue");
    EXPECT_FLOAT_EQ(Picture().color.a, 0.5f) << "the start changes the picture only";
    // shirt_blue is 300 x 300, over the limit of 200, but the size limit is not applied to the
    // starting picture either: the rect keeps its authored size.
    EXPECT_EQ(Find("Puppet").Transform().Size(), Vec2(100, 100));

    // Only the key changes; the value stays "blue" from the start, which gives hat_blue.
    Tap("Remote/hat");
    EXPECT_EQ(Shown(), "hat_blue");
    EXPECT_EQ(Find("Puppet").Transform().Size(), Vec2(100, 50)) << "smaller than the limit: its own size";
    EXPECT_FLOAT_EQ(Picture().color.a, 0.8f);
    Tap("Remote/red");
    EXPECT_EQ(Shown(), "hat_red");
    // hat_red is 400 x 200. Its larger side is brought down to 200, a factor of 0.5, and the other
    // side follows to 100.
    EXPECT_EQ(Find("Puppet").Transform().Size(), Vec2(200, 100));
    EXPECT_EQ(Component().Key(), "hat");
    EXPECT_EQ(Component().Value(), "red");
    EXPECT_EQ(Saved("Puppet", "array_key0"), "hat");
    EXPECT_EQ(Saved("Puppet", "array_value0"), "red");

    // A key the catalogue lacks is taken and saved, and the picture stays.
    Tap("Remote/boot");
    EXPECT_EQ(Component().Key(), "boot");
    EXPECT_EQ(Saved("Puppet", "array_key0"), "boot");
    EXPECT_EQ(Shown(), "hat_red");
}

TEST_F(Arrayable, ArrowsStepTheKeyAndStayInsideTheList) {
    Tap("Remote/prev");
    EXPECT_EQ(Component().Key(), "shirt") << "already the first";
    Tap("Remote/next");
    EXPECT_EQ(Shown(), "hat_blue");
    Tap("Remote/next");
    EXPECT_EQ(Component().Key(), "hat") << "already the last";
    // The saved number is the index of the list that was stepped, not the position of the key in
    // it. There is one list, so it is 0 although "hat" stands at position 1.
    EXPECT_EQ(Saved("Puppet", "select_key0"), "0");
    Tap("Remote/prev");
    EXPECT_EQ(Shown(), "shirt_blue");
}

TEST_F(Arrayable, AReloadShowsTheSamePictureAndTheArrowsGoOnFromIt) {
    Tap("Remote/next");
    Tap("Remote/red");
    Find("Puppet").Transform().localScale = {3, 3, 1};
    Save();

    // The scene is built again from the same content, which says blue shirt at alpha 0.5, so
    // everything that differs below comes from the save.
    EnterToys(Puppet());
    EXPECT_EQ(Shown(), "hat_red");
    EXPECT_FLOAT_EQ(Picture().color.a, 0.8f);
    EXPECT_EQ(Find("Puppet").Transform().Size(), Vec2(200, 100));
    // If the list had started over at "shirt", "prev" would have had nowhere to go and the hat
    // would still show. The value "red" is kept while the key changes.
    Tap("Remote/prev");
    EXPECT_EQ(Shown(), "shirt_red") << "the list points at the saved key";
}

TEST_F(Arrayable, ARespawnBringsBackTheStartAlphaAndScaleOnly) {
    Tap("Remote/hat");
    Find("Puppet").Transform().localScale = {2, 2, 1};
    // By now the tap has set alpha 0.8 and a new picture, and the scale was doubled by hand. Alpha
    // and scale go back; the key and picture chosen since the start stay.
    Component().Reinit();
    EXPECT_FLOAT_EQ(Picture().color.a, 0.5f);
    EXPECT_EQ(Find("Puppet").Transform().localScale.x, 1.0f);
    EXPECT_EQ(Shown(), "hat_blue");
    EXPECT_EQ(Component().Key(), "hat");
}

TEST_F(Arrayable, ASavedListIndexOutsideTheListsIsIgnored) {
    Tap("Remote/next");
    Save();
    // The save is edited as text, since no tap can produce a list index outside the content.
    const auto file = core::PersisterPath(PtdPersister::FileName);
    std::string text = platform::test::ReadText(file);
    const std::string saved = R"({"k":"select_key0","v":"0"})";
    // Has to stop the test when the entry isn't found: replace() throws on a position of npos.
    ASSERT_NE(text.find(saved), std::string::npos) << text;
    text.replace(text.find(saved), saved.size(), R"({"k":"select_key0","v":"7"})");
    platform::test::WriteText(file, text);

    EnterToys(Puppet());
    // Only the bad index is ignored. The key comes from its own saved entry, "array_key0", so the
    // hat is still shown.
    EXPECT_EQ(Shown(), "hat_blue");
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error,
                              "ptddata.txt: Puppet: select_key0 \"7\" is not one of the 1 key lists"));
    // The list begins at its first key, "shirt", although the puppet already shows the hat; one
    // step forward gives "hat".
    Tap("Remote/next");
    EXPECT_EQ(Component().Key(), "hat") << "the list steps from its own start";
}

// Needs no running scene: the check happens while the catalogue reads the scene's content, so a
// scratch folder with a build list and two scenes is enough.
TEST(ArrayableContent, TwoKeysOrTwoValuesOfAKeyWithOneIdAreRefused) {
    platform::test::ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    platform::test::WriteText(folder / "scenes/build.json",
                              R"({"scenes": ["Menu", "Room"], "start": "Menu"})");
    platform::test::WriteText(folder / "scenes/Menu.json", R"({"objects": []})");
    platform::test::WriteText(folder / "scenes/Room.json", R"({"objects": [{"name": "Puppet", "components": [
        {"type": "PtdArrayable", "m_keyData": [
          {"m_id": "cat", "m_valueData": [{"m_id": "happy"}, {"m_id": "sad"}, {"m_id": "Happy"}]},
          {"m_id": "child"}, {"m_id": "CAT"}]}]}]})");
    platform::ContentCatalog catalog(folder.Path());
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog.LoadBuildList(errors)) << errors.front();
    EXPECT_FALSE(catalog.ReadScene("Room", errors));
    // Ids are compared without regard to letter case, and against all earlier ones, not just the
    // neighbour: "child" and "sad" stand between the pairs. One read reports both the doubled key
    // and the doubled value, in any order, and nothing else.
    EXPECT_THAT(
        errors,
        ::testing::UnorderedElementsAre(
            HasSubstr("Room.json: Puppet: PtdArrayable.m_keyData[2].m_id: \"CAT\" is already the id of "
                      "m_keyData[0]"),
            HasSubstr("Puppet: PtdArrayable.m_keyData[0].m_valueData[2].m_id: \"Happy\" is already the id of "
                      "m_keyData[0].m_valueData[0]")));
}

}  // namespace
}  // namespace quorvane::pretend::test
