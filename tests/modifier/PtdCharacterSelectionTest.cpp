// The roster of the fixture doll scene, by touch: the first start, adding up to a full roster,
// selecting, deleting with its confirmation, saving, and damaged files mended as they load.
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "src/core/JsonDataSerializer.h"
#include "src/modifier/PtdCharacterModPersister.h"
#include "src/modifier/PtdCharacterModifierController.h"
#include "src/modifier/PtdCharacterSelection.h"
#include "src/modifier/PtdModifierStructure.h"
#include "tests/modifier/ModifierStage.h"
#include "tests/support/ScratchFolder.h"

namespace tumblewick::modifier::test {
namespace {

// Each test starts in the doll scene with a new data folder. Calling Enter again reloads the scene
// from the same folder, which is how a test shows what survives a restart.
class PtdCharacterSelectionTest : public ModifierStage {
protected:
    void SetUp() override { Enter("Doll"); }

    static std::string Slot(int i) { return "Canvas/Main/Roster/Slot" + std::to_string(i); }
    bool Shown(const std::string& path) { return Find(path).ActiveSelf(); }
    PtdCharacterSelection& Roster() { return Get<PtdCharacterSelection>("Canvas/Main/Roster"); }
    PtdCharacterModPersister& Persister() { return *Roster().Persister(); }
    // Goes through the scene's event channel, as a button would, and not straight to the roster,
    // so the limit and the popup are covered too.
    void Add(int times = 1) {
        for (int i = 0; i < times; ++i) Send("Canvas/Main/Doll/Glasses", "adder", "ev_add_character");
    }
    CharacterModPersisterData Saved() {
        // Reads the file and not the persister's memory, so expectations on it prove that a change
        // was written. A file that cannot be loaded gives empty data.
        quorvane::core::JsonDataSerializer serializer;
        return serializer.Load<CharacterModPersisterData>(PtdCharacterModPersister::GetPath())
            .value_or(CharacterModPersisterData{});
    }
    std::string DollHair() {
        return std::to_string(
            Get<PtdModifierStructure>("Canvas/Main/Doll").GetStructure().Find("hair")->assetNum);
    }
    // Names the saved characters apart, so moves and deletions show who is where.
    void RenameAll() {
        // Added characters may carry equal names, so without this a wrong deletion could go
        // unnoticed. Each model is copied, changed and handed back through the persister.
        for (int i = 0; i < Persister().TotalSavedCharacter(); ++i) {
            ModifierCharacterModel model = *Persister().GetSavedCharByIndex(i);
            model.name = "c" + std::to_string(i);
            Persister().UpdateCharacter(i, model);
        }
    }
};

TEST_F(PtdCharacterSelectionTest, OnAFirstStartTheFirstDefaultIsTheOnlyActiveCharacterWithoutARemoveButton) {
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "Character data doesnt exist, create new"));
    const CharacterModPersisterData saved = Saved();
    ASSERT_EQ(saved.savedCharacterData.size(), 1u);
    EXPECT_EQ(saved.savedCharacterData[0].name, "Character Type 1");
    EXPECT_EQ(*saved.savedCharacterData[0].structure.Find("hair"), ModifierComponent(8, true));
    EXPECT_EQ(saved.activeCharacterIndex, 0);
    EXPECT_EQ(Get<platform::Text>("Canvas/Main/Name").text, "Character Type 1");
    // With a single character there is nothing to fall back on, so it offers no removal. The
    // missing cover marks it as the active one.
    EXPECT_FALSE(Shown(Slot(0) + "/Remove"));
    EXPECT_FALSE(Shown(Slot(0) + "/Cover"));
    EXPECT_TRUE(Shown(Slot(1) + "/Cover"));
    EXPECT_EQ(Find(Slot(0) + "/Box").ChildCount(), 1u);  // its icon
}

TEST_F(PtdCharacterSelectionTest, ASecondCharacterShowsBothRemoveButtonsAndAFullRosterOpensThePopupInstead) {
    Add();
    EXPECT_EQ(Saved().savedCharacterData.size(), 2u);
    EXPECT_TRUE(Shown(Slot(0) + "/Remove"));
    EXPECT_TRUE(Shown(Slot(1) + "/Remove"));
    // 2 + 10 = 12 fills the last slot without the popup. Only the thirteenth, added next, is
    // turned away and opens it.
    Add(10);
    EXPECT_EQ(Saved().savedCharacterData.size(), 12u);
    EXPECT_FALSE(Shown("Canvas/Main/Full"));
    Add();
    EXPECT_EQ(Saved().savedCharacterData.size(), 12u);
    EXPECT_TRUE(Shown("Canvas/Main/Full"));
    Tap("Canvas/Main/Full/No");  // its close button
    EXPECT_FALSE(Shown("Canvas/Main/Full"));
}

TEST_F(PtdCharacterSelectionTest, DeletingMovesTheActiveCharacterAsItShould) {
    struct Case {
        int active;
        int deleted;
        int activeAfter;
        const char* activeName;
    };
    // Five characters c0..c4.
    for (const Case& c : {Case{3, 3, 2, "c2"}, Case{0, 0, 0, "c1"}, Case{3, 1, 2, "c3"}}) {
        SCOPED_TRACE("delete " + std::to_string(c.deleted) + " while " + std::to_string(c.active) +
                     " is active");
        // Without the file the next Enter starts with one default character, and four more make
        // the five that each case needs.
        std::filesystem::remove(PtdCharacterModPersister::GetPath());
        Enter("Doll");
        Add(4);
        RenameAll();
        // Loads the scene again so that the roster is built from the renamed characters in the
        // file.
        Enter("Doll");
        Tap(Slot(c.active));
        Tap(Slot(c.deleted) + "/Remove");
        EXPECT_TRUE(Shown("Canvas/Main/Confirm"));
        // The icon of the character to be deleted is shown in the popup while the question is
        // open.
        EXPECT_EQ(Find("Canvas/Main/Confirm/Thumb").ChildCount(), 1u);
        Tap("Canvas/Main/Confirm/Yes");
        const CharacterModPersisterData saved = Saved();
        EXPECT_EQ(saved.savedCharacterData.size(), 4u);
        EXPECT_EQ(saved.activeCharacterIndex, c.activeAfter);
        EXPECT_EQ(Get<platform::Text>("Canvas/Main/Name").text, c.activeName);
        EXPECT_FALSE(Shown(Slot(c.activeAfter) + "/Cover"));
        EXPECT_FALSE(Shown("Canvas/Main/Confirm"));
        // One more frame before the children are counted, so that a removal put off to the end of
        // a frame has been carried out.
        Frame();
        EXPECT_EQ(Find(Slot(4) + "/Box").ChildCount(), 0u);  // the last used slot is empty now
    }
}

TEST_F(PtdCharacterSelectionTest, AnsweringNoPutsTheIconBackUnchanged) {
    Add();
    // The object itself is kept, so the checks below show that the same icon moves to the popup
    // and back and is not replaced by a copy.
    platform::SceneObject* icon = Find(Slot(1) + "/Box").Child(0);
    Tap(Slot(1) + "/Remove");
    EXPECT_EQ(icon->Parent(), &Find("Canvas/Main/Confirm/Thumb"));
    Tap("Canvas/Main/Confirm/No");
    EXPECT_EQ(icon->Parent(), &Find(Slot(1) + "/Box"));
    EXPECT_FALSE(Shown("Canvas/Main/Confirm"));
    EXPECT_EQ(Saved().savedCharacterData.size(), 2u);
}

TEST_F(PtdCharacterSelectionTest, SaveStoresTheDollsNewHairInTheActiveEntry) {
    // The picture is written before the event that asks for it, so that there is a hair12 to show.
    WritePart("character/hair", "hair12");
    Send("Canvas/Main/Strip", "picker_hair", "hair12");
    // The choice changes the doll; this call is what stores the doll's look in the active entry,
    // number 0 here.
    Get<PtdCharacterModifierController>("Modifier").UpdateCharacter();
    EXPECT_EQ(*Saved().savedCharacterData[0].structure.Find("hair"), ModifierComponent(12, true));
    // Keys the scene lacks stay saved.
    EXPECT_EQ(Saved().savedCharacterData[0].structure.Count(), 17u);
}

TEST_F(PtdCharacterSelectionTest, DamagedRostersAreMendedAndWrittenAtOnce) {
    struct Case {
        const char* file;
        const char* logged;
        int active;
        size_t count;
    };
    const std::string look = R"({"keyData":["hair"],"valueData":[{"assetNum":12,"isShowing":true}]})";
    const std::string one = R"({"name":"a","structure":)" + look + R"(,"icon":0})";
    const std::string badIcon = R"({"name":"b","structure":)" + look + R"(,"icon":7})";
    // Each row pairs a damaged file with the start of its message. Index 5 in a list of two
    // becomes the last one, 1; an empty list gets one character; icon 7 becomes 0.
    const std::string cases[][2] = {
        {R"({"savedCharacterData":[)" + one + "," + one + R"(],"activeCharacterIndex":5})",
         "activeCharacterIndex 5"},
        {R"({"savedCharacterData":[],"activeCharacterIndex":0})", "savedCharacterData is empty"},
        {R"({"savedCharacterData":[)" + badIcon + R"(],"activeCharacterIndex":0})",
         "savedCharacterData[0].icon 7"},
    };
    // Expected active index and count, in the same order as the rows above.
    const int active[] = {1, 0, 0};
    const size_t counts[] = {2, 1, 1};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i][1]);
        platform::test::WriteText(PtdCharacterModPersister::GetPath(), cases[i][0]);
        Enter("Doll");
        // The captured log keeps growing over the three rounds, so each round looks for a text
        // that only its own damage produces.
        EXPECT_TRUE(
            log_.Contains(platform::LogLevel::Error, std::string("charactersData.txt: ") + cases[i][1]));
        // Nothing is tapped or saved in between, so mended values in the file show that loading
        // itself wrote them back.
        const CharacterModPersisterData saved = Saved();
        EXPECT_EQ(saved.activeCharacterIndex, active[i]);
        ASSERT_EQ(saved.savedCharacterData.size(), counts[i]);
        for (const auto& model : saved.savedCharacterData) EXPECT_EQ(model.icon, 0);
        EXPECT_FALSE(Shown(Slot(active[i]) + "/Cover"));
    }
}

TEST_F(PtdCharacterSelectionTest, ARosterLongerThanItsSlotsStaysSavedButIsFull) {
    ModifierCharacterModel model = *ModifierConstants().GetDefaultCharacter(1);
    CharacterModPersisterData data;
    // Two more characters than the 12 slots can show. Index 13 is the last valid one of 14, so
    // this roster counts as long and not as damaged.
    for (int i = 0; i < 14; ++i) data.AddCharacter(model);
    data.activeCharacterIndex = 13;
    quorvane::core::JsonDataSerializer serializer;
    ASSERT_TRUE(serializer.Save(data, PtdCharacterModPersister::GetPath()));
    Enter("Doll");
    EXPECT_TRUE(Persister().IsMaximum());
    // Refused like any addition to a full roster, and the two characters without a slot must not
    // be cut from the file.
    Add();
    EXPECT_TRUE(Shown("Canvas/Main/Full"));
    EXPECT_EQ(Saved().savedCharacterData.size(), 14u);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Shown(Slot(i) + "/Cover"));  // the active one has no slot
}

TEST_F(PtdCharacterSelectionTest, AnUnreadableRosterIsMovedAsideAndStartedAfresh) {
    // The text is valid JSON, but a string stands where the list belongs, so there is nothing to
    // mend entry by entry.
    platform::test::WriteText(PtdCharacterModPersister::GetPath(), R"({"savedCharacterData":"many"})");
    Enter("Doll");
    // The suffix is added to the whole file name, and the old contents stay available under it
    // while a new roster takes the usual path.
    EXPECT_TRUE(std::filesystem::exists(PtdCharacterModPersister::GetPath().string() + ".bad"));
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "savedCharacterData"));
    // The result is the same single default character as on a first start.
    ASSERT_EQ(Saved().savedCharacterData.size(), 1u);
    EXPECT_EQ(Saved().savedCharacterData[0].name, "Character Type 1");
}

}  // namespace
}  // namespace tumblewick::modifier::test
