/*
 * Runs whole scenes through the game controller and checks what reaches the persister file, what
 * is restored from it, and how objects are registered and providers asked. The save tests change
 * live objects, bring about a save by a scene change, the s key or a suspend, and then compare raw
 * JSON fragments, so the order of records and keys is checked along with the values. Restarting on
 * the same data folder shows what the file alone can bring back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/ParentAreaData.h"
#include "src/pretend/save/PtdPersister.h"
#include "tests/pretend/PretendFixtures.h"
#include "tests/pretend/PretendWorld.h"

namespace quorvane::pretend::test {
namespace {

using platform::Vec2;

// Gives "(no file)" when nothing can be read, so a failed expectation that prints the text still
// says why.
std::string SavedFile() {
    return platform::ReadFileText(core::PersisterPath(PtdPersister::FileName)).value_or("(no file)");
}

class PtdGameControllerTest : public PretendScene {
protected:
    // Looked up anew on each call, because a scene change or a restart replaces the objects and a
    // kept reference would dangle.
    FixtureReactor& AppleReactor() {
        return *world_.Object("Apple").ComponentSystem().GetComponent<FixtureReactor>();
    }
    // Sent in the Bell's name, so the listeners that are not related to it get scope 1 in the
    // journal.
    void Ring() {
        world_.Controller().BroadcastEvent(world_.Object("Bell"), BaseSenderEv("bell", "ev_ring"));
    }
};

// Kitchen: Basket (saveable, places its children into Basket/Area), Apple (saveable, at
// 12.9, -3.7, switched off by "ev_sleep"), Pear (saveable), Bell; in an inactive drawer a
// second Apple and a Spoon.
TEST_F(PtdGameControllerTest, SavedStateComesBackAfterASceneChangeAndAFreshStart) {
    world_.Start("Kitchen");
    world_.Controller().BroadcastEvent(world_.Object("Bell"), BaseSenderEv("bell", "ev_sleep"));
    ASSERT_FALSE(AppleReactor().IsActive());
    // The fractions tell truncation from rounding: 40.9 is saved as 40 and -15.99 as -15, where
    // rounding would give 41 and -16.
    world_.Object("Apple").RootTransform()->anchoredPosition = {40.9f, -15.99f};
    PtdObject& pear = world_.Object("Pear");
    pear.SetParent(&world_.Object("Basket"));
    // Set after the change of parent, so 7.6, 8.2 is the position relative to the new parent
    // whatever SetParent did to the old one.
    pear.RootTransform()->anchoredPosition = {7.6f, 8.2f};

    world_.Controller().ToScene("Hall");
    world_.Frame();
    ASSERT_EQ(world_.World().ActiveSceneName(), "Hall");

    // One unbroken fragment, closed after Pear, so it also shows that the scene has no further
    // records, not even for the Bell. Only Apple, whose reactor was switched off, carries active0.
    EXPECT_NE(
        SavedFile().find(
            R"({"m_sceneId":"kitchen","m_saveables":[)"
            R"({"id":"Basket","kv":[{"k":"x","v":"200"},{"k":"y","v":"0"},{"k":"parent","v":""}]},)"
            R"({"id":"Apple","kv":[{"k":"active0","v":"0"},{"k":"x","v":"40"},{"k":"y","v":"-15"},)"
            R"({"k":"parent","v":""}]},)"
            R"({"id":"Pear","kv":[{"k":"x","v":"7"},{"k":"y","v":"8"},{"k":"parent","v":"Basket"}]}]})"),
        std::string::npos)
        << SavedFile();
    const auto expectRestored = [&](const char* when) {
        EXPECT_EQ(world_.Object("Apple").RootTransform()->anchoredPosition, Vec2(40, -15)) << when;
        EXPECT_FALSE(AppleReactor().IsActive()) << when;
        PtdObject& restoredPear = world_.Object("Pear");
        EXPECT_EQ(restoredPear.Parent(), &world_.Object("Basket")) << when;
        // The two parents differ: the pretend parent is Basket itself, while in the scene tree the
        // pear hangs below the area that Basket provides.
        EXPECT_EQ(restoredPear.Object()->Parent()->Path(), "Canvas/Main/Basket/Area") << when;
        EXPECT_EQ(restoredPear.RootTransform()->anchoredPosition, Vec2(7, 8)) << when;
    };
    world_.Load("Kitchen");
    expectRestored("back in the kitchen");
    // Closing ends the program first, so this time the state can come only from the data folder.
    world_.Restart("Kitchen");
    expectRestored("after a fresh start");
}

TEST_F(PtdGameControllerTest, TheSKeySavesThePositionsTruncatedAndPausingDoesNot) {
    world_.Start("Kitchen");
    // Taken after the start, so that whatever the start itself writes is not mistaken for a save
    // made by pausing.
    const std::string atStart = SavedFile();
    world_.World().SetPaused(true);
    world_.World().SetPaused(false);
    world_.Frame();
    EXPECT_EQ(SavedFile(), atStart);
    // No kitchen entry exists yet, so the records found after the key press must come from that
    // press.
    EXPECT_EQ(atStart.find("kitchen"), std::string::npos);
    // A record without a parent drops the sticking keys; one with a parent keeps them.
    for (const char* id : {"Apple", "Pear"}) {
        world_.Object(id).ObjectData().InsertPair({"collider_area", "area"});
        world_.Object(id).ObjectData().InsertPair({"stick_to_other", "ev_attach"});
    }
    world_.Object("Pear").SetParent(&world_.Object("Basket"));

    world_.World().GetInput().KeyDown("s");
    world_.World().GetInput().BeginFrame();
    world_.Frame();

    const std::string saved = SavedFile();
    // Apple still stands at its authored 12.9, -3.7, which truncates to 12 and -3; rounding would
    // give 13 and -4.
    EXPECT_NE(
        saved.find(R"({"id":"Apple","kv":[{"k":"x","v":"12"},{"k":"y","v":"-3"},{"k":"parent","v":""}]})"),
        std::string::npos)
        << saved;
    EXPECT_NE(saved.find(
                  R"({"id":"Pear","kv":[{"k":"collider_area","v":"area"},{"k":"stick_to_other",)"
                  R"("v":"ev_attach"},{"k":"x","v":"-50"},{"k":"y","v":"30"},{"k":"parent","v":"Basket"}]})"),
              std::string::npos)
        << saved;
}

// Mended: closing the program, or its going to the background, used to lose everything since
// the last door trip.
TEST_F(PtdGameControllerTest, EndingTheProgramOrGoingToTheBackgroundSavesTheRoomAsItIs) {
    world_.Start("Kitchen");
    // Whole numbers, so truncation changes nothing and the position after the restart can be
    // compared exactly.
    world_.Object("Apple").RootTransform()->anchoredPosition = {31.0f, 4.0f};
    // The file is read straight after this, with no frame or scene change between, so the suspend
    // itself has to write it.
    world_.World().Suspend();
    EXPECT_NE(SavedFile().find(R"({"id":"Apple","kv":[{"k":"x","v":"31"},{"k":"y","v":"4"})"),
              std::string::npos)
        << SavedFile();
    world_.Restart("Kitchen");
    EXPECT_EQ(world_.Object("Apple").RootTransform()->anchoredPosition, Vec2(31, 4));
}

TEST_F(PtdGameControllerTest, ASecondObjectWithAnIdIsReportedAndLeftOut) {
    world_.Start("Kitchen");

    EXPECT_TRUE(
        log_.Contains(platform::LogLevel::Error, "ptd object with game object name = Apple already exists"));
    // The id leads to the object on the main screen, so the copy in the drawer did not take its
    // place.
    EXPECT_EQ(world_.Object("Apple").Object()->Path(), "Canvas/Main/Apple");
    Ring();
    // The spoon sits in the inactive drawer too, and is registered all the same.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"apple ev_ring 1", "spoon ev_ring 1"}));
    world_.Controller().ToScene("Hall");
    const std::string saved = SavedFile();
    // Equal first and last positions mean that the id does not occur a second time.
    EXPECT_EQ(saved.find(R"("id":"Apple")"), saved.rfind(R"("id":"Apple")")) << saved;
}

// P1 provides no area, P2 and P3 each their own Spot.
TEST_F(PtdGameControllerTest, TheFirstProviderThatAnswersGivesTheArea) {
    world_.Start("Providers");

    const std::optional<ParentAreaData> area =
        world_.Controller().GetProviderData<ParentAreaData>(SaveObjectData("anything"));

    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->m_area->Owner().Path(), "Canvas/Main/P2/Spot");
    // P1 declines but still leaves its entry, and P3 has none, so the asking stops at the first
    // answer.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p1 asked", "p2 asked"}));
}

// A damaged or edited file that saves the basket into its own area: the tree cannot hold that, so the
// basket stays where it was authored and the file, object and key are named.
TEST_F(PtdGameControllerTest, ASavedAreaInsideTheObjectItselfIsReportedAndTheObjectStaysPut) {
    world_.Start("Kitchen");
    // One trip out of the kitchen gives the file a complete record to edit.
    world_.Controller().ToScene("Hall");
    world_.Frame();
    const std::string authored =
        R"({"id":"Basket","kv":[{"k":"x","v":"200"},{"k":"y","v":"0"},{"k":"parent","v":""}]})";
    std::string saved = SavedFile();
    const size_t at = saved.find(authored);
    // Has to end the test on a miss, because replace throws std::out_of_range for npos.
    ASSERT_NE(at, std::string::npos) << saved;
    saved.replace(
        at, authored.size(),
        R"({"id":"Basket","kv":[{"k":"x","v":"200"},{"k":"y","v":"0"},{"k":"parent","v":"Basket"}]})");
    ASSERT_TRUE(platform::WriteFileAtomic(core::PersisterPath(PtdPersister::FileName), saved));

    world_.Restart("Kitchen");
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error,
                              "ptddata.txt: Basket: parent: the saved area \"Canvas/Main/Basket/Area\" lies "
                              "inside the object itself; it stays where it is"));
    EXPECT_EQ(world_.Object("Basket").Object()->Parent()->Path(), "Canvas/Main");
    EXPECT_EQ(world_.Object("Basket").RootTransform()->anchoredPosition, Vec2(200, 0));
}

}  // namespace
}  // namespace quorvane::pretend::test
