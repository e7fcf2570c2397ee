// Goods dropped into a container take its free places, so none hides another.
#include <filesystem>
#include <string>

#include "platform/scene/ContentCatalog.h"
#include "src/util/RectHelpers.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::HasSubstr;

// A crate at (200, 0) whose area (200 x 100) has two places, (-50, 0) and (50, 0); three
// plums (40 x 40) in a row above it at x = -300, -200, -100.
std::string CrateAndPlums() {
    // Each plum is its own collider area under the id "good", which is the id the crate's
    // collision trigger looks for.
    const auto plum = [](const char* name, int x) {
        return std::string(R"({"name": ")") + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
               R"(, 150], "size": [40, 40]}, "components": [{"type": "Image"}, {"type": "PtdObject", "m_isSaveable": true},
            {"type": "PtdDraggable"},
            {"type": "PtdCollider", "m_colliders": [{"m_id": "good", "m_area": "Canvas/Main/)" +
               name + R"("}]}]})";
    };
    // A drop works through a chain of names: "good" meeting "crate" sends put_in from Crate, and
    // PtdDropSpots listens for that same event and sender. Changing a name on one side only breaks
    // the chain. The order of m_spots matters too, since Left is tried before Right.
    return R"([{"name": "Crate", "rect": {"pos": [200, 0], "size": [220, 120]}, "components": [{"type": "PtdObject"},
        {"type": "PtdCollider", "m_colliders": [{"m_id": "crate", "m_area": "Canvas/Main/Crate/Inside"}],
         "m_collisionTriggers": [{"m_colliderId": "good", "m_otherColliderId": "crate",
           "m_senderEv": {"m_senderId": "Crate", "m_eventId": "put_in"}}]},
        {"type": "PtdDropSpots", "m_dropEvs": [{"m_eventId": "put_in", "m_senderId": "Crate"}],
         "m_area": "Canvas/Main/Crate/Inside", "m_spots": ["Canvas/Main/Crate/Inside/Left", "Canvas/Main/Crate/Inside/Right"],
         "m_duration": 0.1}],
       "children": [{"name": "Inside", "rect": {"size": [200, 100]}, "children": [
         {"name": "Left", "rect": {"pos": [-50, 0], "size": [60, 60]}},
         {"name": "Right", "rect": {"pos": [50, 0], "size": [60, 60]}}]}]},
      )" + plum("Red", -300) +
           ", " + plum("Blue", -200) + ", " + plum("Green", -100) + "]";
}

// Adding a canvas position to this gives the screen point for the pointer.
constexpr Vec2 kCentre{400, 300};
constexpr Vec2 kCrate = kCentre + Vec2{200, 0};

class DropSpots : public DragStage {
protected:
    void SetUp() override { Enter(CrateAndPlums()); }
    // Drags the plum from where it is to the screen point and lets the glide end.
    void Carry(std::string_view plum, Vec2 to) {
        // The centre is taken against the root because a plum's own position changes meaning with
        // its parent: the main root before a drop, Inside after it.
        const util::CenteredRect at = util::RectAgainstRoot(Find(plum).Transform());
        Slide(kCentre + at.center, to, 10);
        // Twelve frames are 0.2 s, twice the crate's glide of 0.1 s.
        Frames(12);
    }
    void ExpectIn(std::string_view plum, Vec2 place) {
        SCOPED_TRACE(plum);
        // The two parents differ on purpose of the scene's layout: Inside is a bare area without a
        // PtdObject, so the nearest parent object is Crate. The place is read within Inside.
        EXPECT_EQ(ParentName(plum), "Inside");
        EXPECT_EQ(Object(plum).Parent(), &Object("Crate"));
        EXPECT_EQ(Pos(plum), place);
        EXPECT_FALSE(Object(plum).IsInAction());
    }
};

TEST_F(DropSpots, EachDropTakesTheFirstFreePlaceAndAFullCrateTheLeastHeldOne) {
    Carry("Red", kCrate);
    ExpectIn("Red", {-50, 0});
    // This point is close to the left place, but Red holds it, so Blue goes to the right one:
    // being free counts before being near.
    Carry("Blue", kCrate + Vec2{-40, 10});
    ExpectIn("Blue", {50, 0});

    // Taken out, a plum frees its place for the next one.
    Carry("Red", kCentre + Vec2{-200, -200});
    // The point (-200, -200) is well clear of the crate, so nothing catches Red and it keeps no
    // link to its old container.
    EXPECT_EQ(ParentName("Red"), "Main");
    EXPECT_EQ(Object("Red").Parent(), nullptr);
    Carry("Green", kCrate);
    ExpectIn("Green", {-50, 0});

    // Green is on the left and Blue on the right, one plum each. The tie goes to the place listed
    // first, so Red shares the left one with Green.
    Carry("Red", kCrate);
    ExpectIn("Red", {-50, 0});
}

TEST_F(DropSpots, APlacedPlumIsSavedWithItsAreaAndComesBackToItsPlace) {
    // Blue goes in before Red, against their order in the scene. If a reload merely dealt out
    // places in scene order, Red would land on the left and the last checks would fail.
    Carry("Blue", kCrate);
    Carry("Red", kCrate);
    std::string area;
    EXPECT_TRUE(Object("Red").ObjectData().TryGetString("collider_area", area));
    // The saved value is the collider's m_id, not the name of the object Crate.
    EXPECT_EQ(area, "crate");

    world_->GetInput().KeyDown("s");
    Frame();
    // The scene text still has the plums in their row above the crate, so only saved data can put
    // them in their places.
    Enter(CrateAndPlums());
    ExpectIn("Blue", {-50, 0});
    ExpectIn("Red", {50, 0});
}

TEST(DropSpotsContent, AContainerWithoutPlacesOrWithAPlaceOutsideItsAreaIsRefused) {
    platform::test::ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    platform::test::WriteText(folder / "scenes/build.json",
                              R"({"scenes": ["Menu", "Shed"], "start": "Menu"})");
    platform::test::WriteText(folder / "scenes/Menu.json", R"({"objects": []})");
    // Lid is a sibling of Inside, not its child, which is the one mistake in Crate. Box leaves out
    // both fields and so earns two errors.
    platform::test::WriteText(folder / "scenes/Shed.json", R"({"objects": [{"name": "Crate", "components": [
        {"type": "PtdDropSpots", "m_area": "Crate/Inside", "m_spots": ["Crate/Lid"]}],
      "children": [{"name": "Inside"}, {"name": "Lid"}]},
      {"name": "Box", "components": [{"type": "PtdDropSpots"}]}]})");
    platform::ContentCatalog catalog(folder.Path());
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog.LoadBuildList(errors)) << errors.front();
    EXPECT_FALSE(catalog.ReadScene("Shed", errors));
    // All three faults must be reported in a single read, not just the first. The list is shared
    // with LoadBuildList, so that call must have added nothing. The order of the errors is left
    // open.
    EXPECT_THAT(errors, ::testing::UnorderedElementsAre(
                            HasSubstr("Crate: PtdDropSpots.m_spots[0]: is not a child of m_area"),
                            HasSubstr("Box: PtdDropSpots.m_area: is needed"),
                            HasSubstr("Box: PtdDropSpots.m_spots: needs at least one place")));
}

}  // namespace
}  // namespace quorvane::pretend::test
