/*
 * Drives released objects through small fixture scenes and checks which collision events come out,
 * in what order and when. A test starts a scene by name, releases an object, which leaves a
 * pending task, and steps frames by hand until the task hits, ends or is still waiting. Probes in
 * the scenes write what they hear to the shared list behind Heard(). The later tests cover areas
 * made at runtime and areas as the place a saved object returns to.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "src/pretend/components/PtdCollider.h"
#include "src/pretend/components/PtdGravityable.h"
#include "src/pretend/save/SaveKeys.h"
#include "src/util/RectHelpers.h"
#include "tests/pretend/components/CollisionWorld.h"

namespace quorvane::pretend::test {
namespace {

using platform::Vec2;

class CollisionTest : public CollisionScene {
protected:
    PtdCollider& Collider(std::string_view id) {
        return *world_.Object(id).ComponentSystem().GetComponent<PtdCollider>();
    }
    // Labels and scopes are dropped, so comparing with n copies of one id checks the event and the
    // number of deliveries, not the receivers.
    std::vector<std::string> EventIds() const {
        std::vector<std::string> ids;
        for (const HeardCollision& heard : Heard()) ids.push_back(heard.eventId);
        return ids;
    }
};

// Nearest: Far (registered first, centre 150 below the item, its area reaching up to the
// item), NearA and NearB (centres within 100); every area overlaps the item's.
TEST_F(CollisionTest, NearCandidatesComeFirstAndTheLastNearOneFoundWins) {
    world_.Start("Nearest");
    world_.Release("Item");
    EXPECT_TRUE(Heard().empty()) << "a release only makes the task; it runs in the next frame";
    world_.Frame();

    // NearB's trigger fired: its event goes to the item alone first, then to every object.
    const std::vector<HeardCollision> expected = {
        {"Item", "on_near_b", EventScope::Internal, "item", "near"},
        {"Item", "on_near_b", EventScope::Global, "item", "near"},
        {"Far", "on_near_b", EventScope::Global, "item", "near"},
        {"NearA", "on_near_b", EventScope::Global, "item", "near"},
        {"NearB", "on_near_b", EventScope::Internal, "item", "near"},
    };
    // Vector equality covers order, scope and length, so an event from Far or NearA, or one
    // delivery too many, fails the test.
    EXPECT_EQ(Heard(), expected);
    world_.Frames(3);
    EXPECT_EQ(Heard().size(), expected.size()) << "the task ended with its hit";
}

TEST_F(CollisionTest, AnInactiveCandidateIsPassedOverUntilItIsActiveAgain) {
    world_.Start("Nearest");
    for (const char* id : {"Far", "NearA", "NearB"}) Collider(id).SetIsActive(false);
    world_.Release("Item");
    world_.Frames(2);
    EXPECT_TRUE(Heard().empty());

    // There is no second release, so a hit now can only come from the task made above. Far is the
    // most distant candidate but the only active one, and its five deliveries match the count in
    // the test before.
    Collider("Far").SetIsActive(true);
    world_.Frame();
    EXPECT_EQ(EventIds(), std::vector<std::string>(5, "on_far"));
}

// Priority: Item and Tray both hold a trigger for the pair (item, tray).
TEST_F(CollisionTest, OnlyTheReleasedObjectsTriggerFiresWhenBothMatch) {
    world_.Start("Priority");
    world_.Release("Item");
    world_.Frame();
    const std::vector<HeardCollision> expected = {
        {"Tray", "item_on_tray", EventScope::Internal, "item", "tray"},
        {"Item", "item_on_tray", EventScope::Internal, "item", "tray"},
        {"Tray", "item_on_tray", EventScope::Global, "item", "tray"},
    };
    EXPECT_EQ(Heard(), expected);
}

TEST_F(CollisionTest, ObjectsRestingOnTheSameParentDoNotCollide) {
    world_.Start("Priority");
    PtdObject& shelf = world_.Object("Shelf");
    world_.Object("Item").SetParent(&shelf);
    world_.Object("Tray").SetParent(&shelf);
    world_.Release("Item");
    world_.Frames(2);
    EXPECT_TRUE(Heard().empty());

    world_.Object("Tray").SetParent(nullptr);
    world_.Frame();
    EXPECT_EQ(EventIds().size(), 3u) << "the task stayed pending and fires once they part";
}

TEST_F(CollisionTest, AreasThatShareAnEdgeCollideAndAGapDoesNot) {
    struct Case {
        float trayX;
        bool collides;
    };
    // The areas touch with the tray at 100 or at -100, and touching counts as a hit; 100.5 leaves
    // a gap of half a unit, which does not.
    for (const Case& c : {Case{100.0f, true}, Case{-100.0f, true}, Case{100.5f, false}}) {
        SCOPED_TRACE(c.trayX);
        // Starting a scene does not empty the shared list. Without this the notes of the two hits
        // would still be there in the 100.5 case and make it look like a collision.
        Heard().clear();
        world_.Start("Priority");
        world_.Object("Tray").RootTransform()->anchoredPosition = {c.trayX, 0.0f};
        world_.Release("Item");
        world_.Frame();
        EXPECT_EQ(!Heard().empty(), c.collides);
    }
}

// Fall: Item (with gravity) above Tray (300 below), a floor at -480.
TEST_F(CollisionTest, AFallingObjectCollidesInTheFirstFrameItsAreaReachesTheCandidate) {
    world_.Start("Fall");
    platform::RectTransform& item = *world_.Object("Item").RootTransform();
    const platform::RectTransform& tray = *world_.Object("Tray").RootTransform();
    world_.Release("Item");
    // The collision controller runs before the ground controller moves the item, so the
    // hit comes in the frame that begins with the areas overlapping.
    bool overlapped = false;
    // The overlap is measured before the step, so it describes how the frame begins. If frame n
    // begins overlapping and the step brings a hit, the loop ends; if it brings none, the
    // assertion at the top of round n + 1 fails. The limit of 120 stops a fall that never arrives.
    for (int frame = 0; frame < 120 && Heard().empty(); ++frame) {
        ASSERT_FALSE(overlapped) << "a frame began overlapping without a hit: " << frame;
        overlapped = util::Intersects(util::RectAgainstRoot(item), util::RectAgainstRoot(tray));
        world_.Frame();
    }
    EXPECT_TRUE(overlapped);
    EXPECT_EQ(EventIds(), std::vector<std::string>(3, "item_on_tray"));

    const Vec2 hitAt = item.anchoredPosition;
    world_.Frames(5);
    EXPECT_EQ(item.anchoredPosition, hitAt) << "the hit ends the fall where it is";
    EXPECT_FALSE(world_.Object("Item").ComponentSystem().GetComponent<PtdGravityable>()->ShouldFall());
}

TEST_F(CollisionTest, ComingToRestOnTheGroundEndsThePendingTask) {
    world_.Start("Fall");
    // The inactive tray lets the item fall past it to the floor without using up the task.
    Collider("Tray").SetIsActive(false);
    world_.Release("Item");
    auto* gravity = world_.Object("Item").ComponentSystem().GetComponent<PtdGravityable>();
    for (int i = 0; i < 120 && gravity->ShouldFall(); ++i) world_.Frame();
    ASSERT_FALSE(gravity->ShouldFall()) << "the item rests on the floor";

    // Under the resting item, and active: a task still pending would fire now.
    world_.Object("Tray").RootTransform()->anchoredPosition =
        world_.Object("Item").RootTransform()->anchoredPosition;
    Collider("Tray").SetIsActive(true);
    world_.Frames(2);
    EXPECT_TRUE(Heard().empty());
}

// Areas: Crate (200 x 100) makes "middle", "top" (under itself) and "bottom" (under its Lid).
TEST_F(CollisionTest, RuntimeAreasAreSizedFromTheirReferenceAndAppendedInOrder) {
    world_.Start("Areas");
    const std::vector<ColliderData>& areas = Collider("Crate").Colliders();
    // The loop below indexes the expected table by the size of areas, so a different count has to
    // stop the test here.
    ASSERT_EQ(areas.size(), 4u);
    struct Expected {
        const char* id;
        const char* parent;
        Vec2 size;
        Vec2 position;
    };
    // The numbers follow from the 200 x 100 crate: "middle" is half its size about the centre, and
    // "top" is 20 high at y = 40, so it spans 30 to 50 and ends at the crate's upper edge.
    const Expected expected[] = {
        {"own", "Main", {200, 100}, {0, 0}},
        {"middle", "Crate", {100, 50}, {0, 0}},
        {"top", "Crate", {200, 20}, {0, 40}},
        {"bottom", "Lid", {400, 40}, {0, -30}},
    };
    for (size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(areas[i].m_id, expected[i].id);
        ASSERT_NE(areas[i].m_area, nullptr);
        // The first area lies on the crate itself, so its owner has the crate's name; the others
        // have an object of their own named after the area's id.
        EXPECT_EQ(areas[i].m_area->Owner().Name(), i == 0 ? "Crate" : expected[i].id);
        EXPECT_EQ(areas[i].m_area->Owner().Parent()->Name(), expected[i].parent);
        EXPECT_EQ(areas[i].m_area->Size(), expected[i].size);
        EXPECT_EQ(areas[i].m_area->anchoredPosition, expected[i].position);
    }
    // The gravity's contact area is made the same way: a strip along the crate's bottom.
    auto* gravity = world_.Object("Crate").ComponentSystem().GetComponent<PtdGravityable>();
    EXPECT_EQ(gravity->GroundBound(), (util::CenteredRect{{0, -45}, {200, 10}}));
}

// Basket: areas "left" and "right"; Apple (saveable) authored under Main.
TEST_F(CollisionTest, ARestoredObjectGoesBackIntoTheAreaItWasLeftIn) {
    struct Case {
        const char* savedArea;
        const char* restoredUnder;
    };
    // The saved area is matched without regard to case, so "LEFT" finds Left. An id that fits no
    // area, such as "gone", leaves the object under Main, where the scene puts it.
    for (const Case& c : {Case{"right", "Canvas/Main/Basket/Right"}, Case{"LEFT", "Canvas/Main/Basket/Left"},
                          Case{"gone", "Canvas/Main"}}) {
        SCOPED_TRACE(c.savedArea);
        world_.Start("Basket");
        PtdObject& apple = world_.Object("Apple");
        apple.SetParent(&world_.Object("Basket"));
        apple.ObjectData().InsertPair(KVData(std::string(SaveKeys::ColliderArea), c.savedArea));
        apple.RootTransform()->anchoredPosition = {5, 7};
        world_.PressKey("s");
        world_.Frame();

        world_.Restart("Basket");
        PtdObject& restored = world_.Object("Apple");
        // The parent object is the basket in all three cases, even for "gone"; the place in the
        // scene tree is a separate matter, checked by path.
        EXPECT_EQ(restored.Parent(), &world_.Object("Basket"));
        EXPECT_EQ(restored.Object()->Parent()->Path(), c.restoredUnder);
        EXPECT_EQ(restored.RootTransform()->anchoredPosition, Vec2(5, 7));
    }
}

TEST_F(CollisionTest, AColliderProvidesAnAreaOnlyToItsOwnChildren) {
    world_.Start("Basket");
    SaveObjectData record("Apple");
    record.InsertPair(KVData(std::string(SaveKeys::ColliderArea), "left"));
    PtdCollider& basket = Collider("Basket");
    EXPECT_FALSE(basket.ProvideData(record)) << "no parent saved";
    record.InsertPair(KVData(std::string(SaveKeys::Parent), "Shelf"));
    EXPECT_FALSE(basket.ProvideData(record));
    // The new value has to take the place of "Shelf". Its lower case is accepted for the object
    // looked up as "Basket".
    record.InsertPair(KVData(std::string(SaveKeys::Parent), "basket"));
    const auto area = basket.ProvideData(record);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->m_area, &world_.Transform("Canvas/Main/Basket/Left"));
    record.RemovePair(SaveKeys::ColliderArea);
    EXPECT_FALSE(basket.ProvideData(record));
}

}  // namespace
}  // namespace quorvane::pretend::test
