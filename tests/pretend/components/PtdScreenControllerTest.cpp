// Fitting a landscape layout to the screen's shape once, as the scene starts.
#include <string>

#include "platform/ui/CanvasScaler.h"
#include "src/pretend/components/PtdScreenController.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using platform::Vec3;

// Runs one controller against one layout at five screen shapes and compares what it leaves behind:
// the scaler's match mode and the scales of four objects. The controller reaches its targets by
// canvas path, so the names here must stay in step with the paths in kController. The scaler
// starts in mode 0, which the 19.5:9 and 16:9 rows expect to find unchanged. Every row enters the
// scene anew, so no scale is carried over from the row before.
const char* const kLayout =
    R"([{"name": "Scaler", "components": [{"type": "CanvasScaler", "screenMatchMode": 0}]},
    {"name": "Paper", "components": [{"type": "Image"}]}, {"name": "Frame"},
    {"name": "Pots"}, {"name": "Tools"}, {"name": "Group", "rect": {"size": [100, 720]}},
    {"name": "Shade", "components": [{"type": "Mask"}]}])";

// Expands to Shrink (told apart from the scaler's start mode) at 1.5 and below; on very wide
// screens switches the mode too, scales the pots by a set factor and the tools by the group's
// height over 600.
const char* const kController = R"({"name": "Screen", "components": [{"type": "PtdScreenController",
    "m_isLandscape": true, "m_mainCanvasScaler": "Canvas/Main/Scaler", "m_screenModeIphoneX": 2,
    "m_mainMask": "Canvas/Main/Shade", "m_gameMainGroup": "Canvas/Main/Paper", "m_otherTargetScale": ["Canvas/Main/Frame"],
    "m_expandScale": [0.9, 0.9], "m_activeThinDeviceCheck": true, "m_setScreenMode": true,
    "m_mainGroup": "Canvas/Main/Group", "m_scaleOtherObjects": true,
    "m_scaledObjs": [{"m_objRect": "Canvas/Main/Pots", "m_scale": [0.8, 0.7]}],
    "m_scaleOtherObjectsBasedOnIphoneXHeight": true, "m_iPhoneXHeight": 600,
    "m_scaledObjsBasedOnIphoneX": ["Canvas/Main/Tools"]}]})";

class ScreenControllerTest : public DragStage {};

// The rows close in on both limits: 1500 x 1000 is exactly 1.5 and still expands, while 1950 x 900
// (about 2.17) changes nothing and 2000 x 900 (about 2.22) already counts as very wide. The tools'
// 1.2 is the group's height over the set height, 720 / 600.
TEST_F(ScreenControllerTest, SquarerScreensExpandAndVeryWideOnesGetTheirOwnScales) {
    struct Case {
        const char* what;
        Vec2 screen;
        platform::ScreenMatchMode mode;
        Vec3 paper, frame, pots, tools;
    };
    // m_expandScale holds x and y alone, so z is expected to stay 1.
    const Vec3 one{1, 1, 1}, expanded{0.9f, 0.9f, 1};
    const Case cases[] = {
        {"20:9", {2000, 900}, platform::ScreenMatchMode::Shrink, one, one, {0.8f, 0.7f, 1}, {1.2f, 1.2f, 1}},
        {"19.5:9", {1950, 900}, platform::ScreenMatchMode::MatchWidthOrHeight, one, one, one, one},
        {"16:9", {1280, 720}, platform::ScreenMatchMode::MatchWidthOrHeight, one, one, one, one},
        {"3:2", {1500, 1000}, platform::ScreenMatchMode::Shrink, expanded, expanded, one, one},
        {"4:3", {1024, 768}, platform::ScreenMatchMode::Shrink, expanded, expanded, one, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageContent stage;
        stage.controllers = kController;
        // The shape must be set before Enter, since the fitting happens as the scene starts.
        stage.screen = c.screen;
        Enter(kLayout, stage);
        EXPECT_EQ(Find("Scaler").GetComponent<platform::CanvasScaler>()->screenMatchMode, c.mode);
        EXPECT_EQ(Find("Paper").Transform().localScale, c.paper);
        EXPECT_EQ(Find("Frame").Transform().localScale, c.frame);
        EXPECT_EQ(Find("Pots").Transform().localScale, c.pots);
        EXPECT_EQ(Find("Tools").Transform().localScale, c.tools);
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
