/*
 * Checks how a scene tree is divided among pretend objects and how an event is graded on its way
 * to each of them. The Assembly scene shows which components and tweens an object claims; the
 * Family scene shows who counts as a sibling and which scope each listener is given as a result.
 * Deliveries are read from the shared journal, so their order is compared too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/pretend/PretendFixtures.h"
#include "tests/pretend/PretendWorld.h"

namespace quorvane::pretend::test {
namespace {

class PtdObjectAssembly : public PretendScene {};

// "label=id" of each of the object's components, in list order.
std::vector<std::string> LabelsAndIds(PtdObject& obj) {
    std::vector<std::string> found;
    for (IComponent* comp : obj.ComponentSystem().Components()) {
        // A component of another type shows up as "?", which spoils the comparison instead of
        // being passed over.
        auto* reactor = dynamic_cast<FixtureReactor*>(comp);
        found.push_back((reactor ? reactor->m_label : "?") + "=" + comp->ComponentId());
        EXPECT_EQ(comp->Owner(), &obj) << found.back();
    }
    return found;
}

// Crate: A, B | Lid (plain): C | Lid/Knob (plain): D | Toy (pretend): E | Toy/Wheel (plain): F | Label
// (plain): G.
TEST_F(PtdObjectAssembly, ComponentIdsRunThroughPlainChildrenAndStopAtNestedObjects) {
    world_.Start("Assembly");
    PtdObject& crate = world_.Object("Crate");
    PtdObject& toy = world_.Object("Toy");

    // Ids are counted per object, without gaps for nested ones: G comes after Toy's E and F in the
    // tree, yet it gets 4 and not 6.
    EXPECT_EQ(LabelsAndIds(crate), (std::vector<std::string>{"A=0", "B=1", "C=2", "D=3", "G=4"}));
    EXPECT_EQ(LabelsAndIds(toy), (std::vector<std::string>{"E=0", "F=1"}));
    EXPECT_EQ(toy.Parent(), &crate);
    EXPECT_EQ(crate.Parent(), nullptr);
    for (const char* id : {"crate_tw", "lid_tw"})
        EXPECT_NE(crate.Tweener().GetExistingTween(id), nullptr) << id;
    // Tweens keep to the same border as components: the wheel's belongs to Toy, though Toy lies
    // within Crate.
    EXPECT_EQ(crate.Tweener().GetExistingTween("wheel_tw"), nullptr);
    EXPECT_NE(toy.Tweener().GetExistingTween("wheel_tw"), nullptr);
    EXPECT_EQ(toy.Tweener().GetExistingTween("lid_tw"), nullptr);
}

// P with children C1 (whose child is G) and C2; U on its own.
TEST_F(PtdObjectAssembly, SiblingsAreParentChildAndChildrenOfOneParent) {
    world_.Start("Family");
    struct Case {
        const char* self;
        const char* other;
        bool sibling;
    };
    // The relation reaches one step only, so G is no sibling of its grandparent P or of C2. P and
    // U both lack a parent, and that does not make them children of one parent.
    const std::vector<Case> cases = {
        {"P", "C1", true},  {"C1", "P", true}, {"C1", "C2", true}, {"C1", "G", true}, {"G", "C1", true},
        {"G", "C2", false}, {"P", "G", false}, {"P", "U", false},  {"U", "P", false}, {"U", "U", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world_.Object(c.self).IsSibling(world_.Object(c.other)), c.sibling)
            << c.self << " / " << c.other;
    }
}

TEST_F(PtdObjectAssembly, DeliveryGivesEachObjectItsScopeToTheSender) {
    world_.Start("Family");
    struct Case {
        const char* sender;
        std::vector<std::string> heard;  // "object hi scope": 0 internal, 1 global, 2 sibling
    };
    // Whoever sends, the listeners come in the order P, C1, G, C2, U, and only the scopes change:
    // from G, its parent C1 hears 2 while P hears 1.
    const std::vector<Case> cases = {
        {"C1", {"P hi 2", "C1 hi 0", "G hi 2", "C2 hi 2", "U hi 1"}},
        {"G", {"P hi 1", "C1 hi 2", "G hi 0", "C2 hi 1", "U hi 1"}},
        {"P", {"P hi 0", "C1 hi 2", "G hi 1", "C2 hi 2", "U hi 1"}},
        {"U", {"P hi 1", "C1 hi 1", "G hi 1", "C2 hi 1", "U hi 0"}},
    };
    for (const Case& c : cases) {
        Journal().clear();
        world_.Controller().BroadcastEvent(world_.Object(c.sender), BaseSenderEv(c.sender, "hi"));
        EXPECT_EQ(Journal(), c.heard) << "sent by " << c.sender;
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
