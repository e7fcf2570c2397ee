// Fitting a container to the screen along one axis.
#include "src/shell/ScreenForceAxisScaling.h"

#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ScreenForceAxisScalingTest = DragStage;

// The factor goes to two places: the frame's size is multiplied by it, and the content's local
// scale is set to it. Both take it in x and y alike, whichever axis it came from. With height 800
// under a screen of 1000, the factor is 1000 / 800 = 1.25 and the frame becomes 1000 x 1000.
TEST_F(ScreenForceAxisScalingTest, ScalesByTheHeightOrTheWidthOfTheScreenAndLeavesAnEmptyContainerAlone) {
    struct Case {
        const char* name;
        int axis;
        Vec2 size;
        float scale;
    };
    // The screen is 1000 x 1000 canvas units.
    for (const Case c : {Case{"height 800 under 1000", 1, {800, 800}, 1.25f},
                         Case{"width 800 under 1000", 0, {800, 800}, 0.75f},
                         Case{"no width", 0, {0, 800}, 1.0f}, Case{"no height", 1, {800, 0}, 1.0f}}) {
        SCOPED_TRACE(c.name);
        StageContent stage;
        stage.screen = {1000, 1000};
        // Made anew for each case and before Enter, so an error logged for one case can't count
        // for the next.
        platform::ScopedLogCapture log;
        Enter(R"([{"name": "Frame", "rect": {"size": [)" + std::to_string(c.size.x) + ", " +
                  std::to_string(c.size.y) +
                  R"(]}, "components": [{"type": "PtdObject"}, {"type": "ScreenForceAxisScaling",
                  "m_objectToRescale": "Canvas/Main/Frame/Content", "m_forceScaleToAxis": )" +
                  std::to_string(c.axis) + R"(}], "children": [{"name": "Content"}]}])",
              stage);
        EXPECT_NEAR(Find("Frame").Transform().Size().x, c.size.x * c.scale, 0.01f);
        EXPECT_NEAR(Find("Frame").Transform().Size().y, c.size.y * c.scale, 0.01f);
        EXPECT_NEAR(Find("Content").Transform().localScale.x, c.scale, 1e-5f);
        EXPECT_NEAR(Find("Content").Transform().localScale.y, c.scale, 1e-5f);
        // A scale of 1 marks the empty containers here, and just these must log the error. A new
        // case whose real factor is 1 would need a mark of its own.
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, "has no size; it is left unscaled"),
                  c.scale == 1.0f);
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
