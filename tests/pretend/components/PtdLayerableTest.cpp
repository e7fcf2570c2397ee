#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "src/pretend/components/PtdDrawingController.h"
#include "src/pretend/components/PtdLayerable.h"
#include "tests/pretend/components/CollisionWorld.h"

namespace quorvane::pretend::test {
namespace {

// Layers: under Main, the layer group Layers and the layered objects Tall (at 100, 400
// high: its base at -100), Short (at 0: -50; it carries Rider, a layered child object),
// Low (-350), TieA and TieB (both 0).
class LayerTest : public CollisionScene {
protected:
    void SetUp() override { world_.Start("Layers"); }

    std::vector<std::string> DrawingOrder() {
        std::vector<std::string> names;
        const platform::SceneObject& group = world_.Transform("Canvas/Main/Layers").Owner();
        for (size_t i = 0; i < group.ChildCount(); ++i) names.push_back(group.Child(i)->Name());
        return names;
    }
    // As the ground controller reports an object that came to rest.
    void ReportProcessed(std::string_view id) {
        world_.Controller().OnComponentProcessed(
            reporter_, *world_.Object(id).ComponentSystem().GetComponent<PtdLayerable>());
    }

    PtdDrawingController reporter_;  // any other controller
};

TEST_F(LayerTest, AtStartTheLowestBaseIsDrawnLastAndEqualBasesKeepTheirOrder) {
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"TieB", "TieA", "Short", "Tall", "Low"}));
    EXPECT_EQ(world_.Transform("Canvas/Main/Layers/Tall").anchoredPosition, platform::Vec2(0, 100))
        << "the anchored position is kept";
    EXPECT_EQ(world_.Object("Rider").Object()->Parent()->Name(), "Short")
        << "a child object stays on its parent";
}

TEST_F(LayerTest, AProcessedObjectIsSortedAgainOnceItIsOutOfAction) {
    PtdObject& low = world_.Object("Low");
    // Dropped high up, still travelling under the main root.
    low.Object()->SetParent(&world_.Transform("Canvas/Main").Owner(), false);
    low.RootTransform()->anchoredPosition = {0, 400};
    low.SetIsInAction(true);
    ReportProcessed("Low");
    world_.Frames(2);
    EXPECT_EQ(low.Object()->Parent()->Name(), "Main") << "not while in action";

    low.SetIsInAction(false);
    world_.Frame();
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"Low", "TieB", "TieA", "Short", "Tall"}));

    // Sorting again changes nothing: ties do not swap from one sort to the next.
    ReportProcessed("TieA");
    world_.Frame();
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"Low", "TieB", "TieA", "Short", "Tall"}));
}

TEST_F(LayerTest, AnObjectWithAParentObjectIsNeverReordered) {
    platform::SceneObject& short_ = *world_.Object("Short").Object();
    short_.CreateChild("Sticker");
    ReportProcessed("Rider");
    world_.Frame();
    EXPECT_EQ(world_.Object("Rider").Object()->SiblingIndex(), 0);
    EXPECT_EQ(world_.Object("Rider").Object()->Parent(), &short_);
}

}  // namespace
}  // namespace quorvane::pretend::test
