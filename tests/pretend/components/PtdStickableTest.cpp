// Blocks dropped on a tower glide into its slot and stay there, and a balloon tied to Teddy's paw:
// both are found where they were after a reload.
#include <algorithm>
#include <string>

#include "src/core/PersisterFile.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/save/PtdPersister.h"
#include "tests/pretend/components/ToyStage.h"
#include "tests/support/ScratchFolder.h"

namespace quorvane::pretend::test {
namespace {

// A draggable block whose drop on the tower's "slot" sticks it in (`stick`: the stick entry's
// fields beside its event id; by default centred, heard from its own collider); a balloon tied to
// Teddy's paw by "tie" from the remote.
std::string Room(const std::string& name, int x,
                 const std::string& stick = R"("m_type": 0, "m_centerToParent": true)") {
    // The name is woven in wherever the block means itself: the drag area and its target, the
    // collider's area and the sender of "ev_stack". The collision pairs the block with "slot", a
    // collider id that the tower declares below. `stick` lands between two commas, so it must not
    // begin or end with one.
    const std::string block = R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
                              R"(, -150], "size": [60, 60]}, "components": [{"type": "Image"},
        {"type": "PtdObject", "m_isSaveable": true},
        {"type": "PtdDraggable", "m_tapArea": {"m_reference": "Canvas/Main/)" +
                              name + R"(", "m_target": "Canvas/Main/)" + name + R"("}},
        {"type": "PtdCollider", "m_colliders": [{"m_id": "block", "m_area": "Canvas/Main/)" +
                              name + R"("}],
         "m_collisionTriggers": [{"m_colliderId": "block", "m_otherColliderId": "slot",
           "m_senderEv": {"m_senderId": ")" +
                              name + R"(", "m_eventId": "ev_stack"}}]},
        {"type": "PtdStickable", "m_stickEvs": [{"m_eventId": "ev_stack", )" +
                              stick +
                              R"(, "m_onStickedEv": {"m_senderId": "Tower", "m_eventId": "ev_block"}}]}]})";
    // The slot's centre is the tower's place plus its own, (-200, 0) + (0, 100) = (-200, 100), the
    // point DropOnTower aims at; if either moves, the drop must follow. The remote also offers
    // "ev_stack", so a test can send that event with no collision behind it.
    return R"([{"name": "Tower", "rect": {"pos": [-200, 0], "size": [100, 20]}, "components": [{"type": "PtdObject"},
        {"type": "PtdCollider", "m_colliders": [{"m_id": "slot", "m_area": "Canvas/Main/Tower/Slot"}]}],
        "children": [{"name": "Slot", "rect": {"pos": [0, 100], "size": [100, 200]}}]},
      {"name": "Teddy", "rect": {"pos": [200, 0], "size": [120, 120]}, "components": [{"type": "PtdObject"}],
        "children": [{"name": "Paw", "rect": {"pos": [50, -10], "size": [20, 20]}}]},
      {"name": "Balloon", "rect": {"pos": [100, 150], "size": [60, 60]}, "components": [{"type": "Image"},
        {"type": "PtdObject", "m_isSaveable": true},
        {"type": "PtdAttachable", "m_attachEvs": [{"m_type": 1, "m_senderId": "Remote", "m_eventId": "tie",
          "m_parent": "Canvas/Main/Teddy", "m_parentArea": "Canvas/Main/Teddy/Paw",
          "m_onAttachedEv": {"m_senderId": "Balloon", "m_eventId": "ev_attached"}}]}]},
      )" + block +
           ", " + ToyStage::Remote({"tie", "ev_stack"}) + "]";
}

class Stickable : public ToyStage {
protected:
    void DropOnTower(const std::string& name) {
        // The drag takes a start and an offset, so both ends are turned into screen places before
        // subtracting. A block entered at x = 0 travels from (0, -150) to (-200, 100) on the
        // canvas.
        DragBy(ScreenOf(name), Screen({-200, 100}) - ScreenOf(name));
    }
};

TEST_F(Stickable, ACentredStickWithoutADurationGlidesForAFifthOfASecondInAction) {
    EnterToys(Room("Block", 0));
    DropOnTower("Block");
    // A centred stick changes the parent at the start of the glide, so the parent alone does not
    // tell that the glide is over.
    ASSERT_EQ(ParentName("Block"), "Slot");
    EXPECT_TRUE(Object("Block").IsInAction()) << "gliding";
    // A fifth of a second is 12 frames at 60 a second: after 11 the block must still glide, after
    // 13 it must have arrived.
    Frames(11);
    EXPECT_TRUE(Object("Block").IsInAction());
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "heard ev_block 1"), 0);
    Frames(2);
    EXPECT_EQ(Pos("Block"), Vec2(0, 0)) << "centred in the slot";
    EXPECT_FALSE(Object("Block").IsInAction());
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "heard ev_block 1"), 1);
    // What is saved is the id of the collider the block was dropped on, "slot", not the name of
    // the object, "Slot".
    EXPECT_EQ(Saved("Block", "collider_area"), "slot");
}

TEST_F(Stickable, AnOffsetStickOfNoDurationEndsAtOnceAndANegativeOneCountsAsNone) {
    for (const char* duration : {"0", "-1"}) {
        SCOPED_TRACE(duration);
        // These fields replace the default ones, so the stick is not centred and its duration is
        // given. The 0.2 s glide of the test above comes when the duration is left out, not when
        // it is 0 or below.
        EnterToys(
            Room("Block", 0, R"("m_type": 0, "m_offset": [0, 10], "m_duration": )" + std::string(duration)));
        DropOnTower("Block");
        Frame();
        EXPECT_EQ(ParentName("Block"), "Slot") << "the glide has ended: into the area";
        EXPECT_FALSE(Object("Block").IsInAction());
    }
}

TEST_F(Stickable, AfterAReloadTheBlockIsInTheTowerAndTheBalloonAtThePaw) {
    EnterToys(Room("Block", 0));
    DropOnTower("Block");
    // The glide's 12 frames are over well before the save, so the block is saved at rest in the
    // slot.
    Frames(20);
    Tap("Remote/tie");
    ASSERT_EQ(ParentName("Balloon"), "Paw");
    const Vec2 tied = Pos("Balloon");
    // The balloon saves the id of the event that tied it, not the paw itself. The reload has to
    // find the paw again through the attach entry with that id, so renaming the event in the room
    // would lose the tie.
    EXPECT_EQ(Saved("Balloon", "stick_to_other"), "tie");
    Save();

    // The same room describes the block and the balloon outside the tower and the paw, so the
    // parents found now can only come from the save.
    EnterToys(Room("Block", 0));
    EXPECT_EQ(ParentName("Block"), "Slot");
    EXPECT_EQ(Pos("Block"), Vec2(0, 0));
    EXPECT_EQ(ParentName("Balloon"), "Paw");
    EXPECT_EQ(Pos("Balloon"), tied);
}

TEST_F(Stickable, AStickEventWithoutACollidingPairIsNotHandledAndLoggedOnce) {
    // Here the entry listens to the remote instead of the block's own collider, so the event names
    // no area to stick to.
    EnterToys(Room("Block", 0, R"("m_type": 1, "m_senderId": "Remote", "m_centerToParent": true)"));
    Tap("Remote/ev_stack");
    Tap("Remote/ev_stack");
    EXPECT_EQ(ParentName("Block"), "Main");
    EXPECT_FALSE(Object("Block").IsInAction());
    int logged = 0;
    // Matching lines are counted, each adding 0 or 1, because a plain search could not tell one
    // report from two.
    for (const platform::LogLine& line : log_.Lines())
        logged += line.text.find("is not a collision event") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(Stickable, ASavedAttachEventThatNoEntryMatchesLeavesTheBalloonWhereItIs) {
    EnterToys(Room("Block", 0));
    Tap("Remote/tie");
    Save();
    const auto file = core::PersisterPath(PtdPersister::FileName);
    std::string text = platform::test::ReadText(file);
    // This is the pair exactly as the file spells it, without spaces. If the saved form changes,
    // the assertion below stops the test and prints the file, before a replace at a place not
    // found could throw.
    const std::string saved = R"({"k":"stick_to_other","v":"tie"})";
    ASSERT_NE(text.find(saved), std::string::npos) << text;
    text.replace(text.find(saved), saved.size(), R"({"k":"stick_to_other","v":"untie"})");
    platform::test::WriteText(file, text);

    EnterToys(Room("Block", 0));
    EXPECT_EQ(ParentName("Balloon"), "Main");
}

}  // namespace
}  // namespace quorvane::pretend::test
