// Painting with a dragged crayon over a canvas, and stamps left by taps, through real pointer input.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Image.h"
#include "src/pretend/components/PtdCanvas.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

constexpr Vec2 kCrayon{100, 300};   // on screen, left of the paper
constexpr Vec2 kOnPaper{460, 310};  // off the centre, where the hidden dabs wait

// Paper at (100, 0), 300 x 300, with `capacity` dabs; a red crayon at (-300, 0) whose tip is its
// centre, turned blue by the global "color_blue"; a stone at (-300, -200) that has no drawer.
std::string PaperAndCrayon(int capacity, bool recyclable) {
    return R"([{"name": "Paper", "rect": {"pos": [100, 0], "size": [300, 300]}, "components": [
        {"type": "PtdObject"}, {"type": "PtdCanvas", "m_canvasArea": "Canvas/Main/Paper",
         "m_reference": "Canvas/Main/Paper/Dab", "m_size": [18, 18], "m_maxCapacity": )" +
           std::to_string(capacity) + R"(, "m_isRecycleable": )" + (recyclable ? "true" : "false") + R"(}],
        "children": [{"name": "Dab", "components": [{"type": "Image"}]}]},
      {"name": "Crayon", "rect": {"pos": [-300, 0], "size": [60, 60]}, "components": [{"type": "Image"},
        {"type": "PtdObject"}, {"type": "PtdDraggable"},
        {"type": "PtdDrawer", "m_drawArea": "Canvas/Main/Crayon/Tip", "m_color": "#ff0000",
         "m_changeColorEvs": [{"m_type": 1, "m_eventId": "color_blue", "m_compareSenderType": 1, "m_color": "#0000ff"}]}],
        "children": [{"name": "Tip", "rect": {"size": [10, 10]}, "components": [{"type": "Image"}]}]},
      {"name": "Stone", "rect": {"pos": [-300, -200], "size": [60, 60]}, "components": [{"type": "Image"},
        {"type": "PtdObject"}, {"type": "PtdDraggable"}]}])";
}

class Drawing : public DragStage {
protected:
    const PtdCanvas& Canvas() { return *Find("Paper").GetComponent<PtdCanvas>(); }
    Vec2 Tip() {
        const platform::Vec3 at = Find("Tip").Transform().WorldPosition();
        return {at.x, at.y};
    }
    // Where each dab shows, in dab order; hidden dabs are left out.
    std::vector<Vec2> Shown() {
        std::vector<Vec2> shown;
        for (const platform::Image* dab : Canvas().Renderers()) {
            if (!dab->Object()->ActiveSelf()) continue;
            const platform::Vec3 at = dab->Transform().WorldPosition();
            shown.push_back({at.x, at.y});
        }
        return shown;
    }
    // Picks the crayon up and lifts it clear of the paper's left edge, still held.
    void PickUpCrayon() {
        Down(kCrayon);
        Move(kCrayon + Vec2{0, 20});
        Move(kCrayon + Vec2{0, 40});
    }
};

TEST_F(Drawing, TheDraggedCrayonPaintsUnderItsTipInItsColourUntilItIsLetGo) {
    Enter(PaperAndCrayon(10, false));
    ASSERT_EQ(Canvas().Renderers().size(), 10u);
    EXPECT_EQ(ParentName("Dab"), "Paper");
    PickUpCrayon();
    EXPECT_TRUE(Shown().empty()) << "off the paper";

    Move(kOnPaper);
    const Vec2 first = Tip();
    Frames(3);  // held still: the same place takes one dab
    EXPECT_THAT(Shown(), ElementsAre(first));
    EXPECT_EQ(Canvas().Renderers()[0]->color, platform::Color(1, 0, 0, 1));
    EXPECT_EQ(Canvas().Renderers()[0]->Transform().Size(), Vec2(18, 18));

    Find("Listener").GetComponent<FixtureReactor>()->BroadcastEvent(BaseSenderEv("pot", "color_blue"));
    Move(kOnPaper + Vec2{30, 0});
    const Vec2 second = Tip();
    EXPECT_THAT(Shown(), ElementsAre(first, second));
    EXPECT_EQ(Canvas().Renderers()[1]->color, platform::Color(0, 0, 1, 1));
    EXPECT_EQ(Find("Tip").GetComponent<platform::Image>()->color, platform::Color(0, 0, 1, 1))
        << "the tip shows the colour";

    Up(kOnPaper + Vec2{30, 0});
    Find("Crayon").Transform().anchoredPosition += Vec2{0, 50};  // still over the paper
    Frames(2);
    EXPECT_EQ(Shown().size(), 2u) << "the release ends painting";
}

TEST_F(Drawing, ADraggedObjectWithoutADrawerPaintsNothing) {
    Enter(PaperAndCrayon(10, false));
    Slide({100, 500}, kOnPaper, 10);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Drawing, AShrunkenPaperTakesPaintOnlyWhereItShows) {
    Enter(PaperAndCrayon(10, false));
    Find("Paper").Transform().localScale = {0.5f, 0.5f, 1.0f};  // 150 x 150 on screen, about (500, 300)
    PickUpCrayon();
    Move({610, 310});  // inside its unscaled size only
    EXPECT_TRUE(Shown().empty());
    Move({560, 310});
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(Drawing, OnceEveryDabIsUsedTheLastOneMovesOrTheFirstIsTakenAgain) {
    struct Case {
        bool recyclable;
        std::vector<int> shownAt;  // the stroke's point each dab shows at, in dab order
    };
    for (const Case& c : {Case{false, {0, 1, 4}}, Case{true, {3, 4, 2}}}) {
        SCOPED_TRACE(c.recyclable ? "recyclable" : "not recyclable");
        Enter(PaperAndCrayon(3, c.recyclable));
        PickUpCrayon();
        std::vector<Vec2> points;
        for (int i = 0; i < 5; ++i) {
            Move(kOnPaper + Vec2{20.0f * static_cast<float>(i), 0});
            points.push_back(Tip());
        }
        std::vector<Vec2> expected;
        for (int i : c.shownAt) expected.push_back(points[static_cast<size_t>(i)]);
        EXPECT_EQ(Shown(), expected);
        Up(kOnPaper);
    }
}

// A paper whose star stamp is on and heart stamp off; "stamp_heart" swaps them.
const char* const kStampPaper =
    R"([{"name": "Paper", "rect": {"pos": [100, 0], "size": [300, 300]}, "components": [
    {"type": "Image"}, {"type": "PtdObject"},
    {"type": "PtdRenderer", "m_reference": "Canvas/Main/Star", "m_parentArea": "Canvas/Main/Paper/Stamps",
     "m_hasRenderedEv": true, "m_onRenderedEv": {"m_senderId": "paper", "m_eventId": "ev_star"},
     "m_activateEvs": [{"m_type": 1, "m_eventId": "stamp_heart", "m_compareSenderType": 1, "m_flag": false}]},
    {"type": "PtdRenderer", "m_isInactive": true, "m_reference": "Canvas/Main/Heart",
     "m_parentArea": "Canvas/Main/Paper/Stamps",
     "m_activateEvs": [{"m_type": 1, "m_eventId": "stamp_heart", "m_compareSenderType": 1, "m_flag": true}]}],
    "children": [{"name": "Stamps", "rect": {"pos": [-50, 20]}}]},
  {"name": "Star", "rect": {"size": [50, 50]}, "components": [{"type": "Image", "color": "#ffff00"}]},
  {"name": "Heart", "rect": {"size": [50, 50]}, "components": [{"type": "Image", "color": "#ff0000"}]}])";

class Stamps : public DragStage {
protected:
    // The stamps made so far: where each sits and its colour.
    std::vector<std::pair<Vec2, platform::Color>> Made() {
        std::vector<std::pair<Vec2, platform::Color>> made;
        const platform::SceneObject& area = Find("Stamps");
        for (size_t i = 0; i < area.ChildCount(); ++i) {
            const platform::SceneObject& stamp = *area.Child(i);
            EXPECT_EQ(stamp.Name(), "renderer");
            EXPECT_TRUE(stamp.ActiveSelf());
            EXPECT_EQ(stamp.Transform().localScale, platform::Vec3(1, 1, 1));
            const platform::Vec3 at = stamp.Transform().WorldPosition();
            made.emplace_back(Vec2{at.x, at.y}, stamp.GetComponent<platform::Image>()->color);
        }
        return made;
    }
};

TEST_F(Stamps, EachTapOnAnActiveStampLeavesOneWhereTheFingerWasAndSaysSo) {
    Enter(kStampPaper);
    EXPECT_FALSE(Find("Star").ActiveSelf()) << "the template is hidden";
    const platform::Color yellow(1, 1, 0, 1), red(1, 0, 0, 1);
    Stroke({{450, 330}});
    Stroke({{600, 200}});
    EXPECT_THAT(Made(), ElementsAre(std::pair{Vec2{450, 330}, yellow}, std::pair{Vec2{600, 200}, yellow}));
    EXPECT_THAT(Log(), ElementsAre("heard ev_star 1", "heard ev_star 1"));

    Find("Listener").GetComponent<FixtureReactor>()->BroadcastEvent(BaseSenderEv("button", "stamp_heart"));
    Log().clear();
    Stroke({{500, 250}});
    ASSERT_EQ(Made().size(), 3u) << "the switched-off star adds none";
    EXPECT_EQ(Made()[2], (std::pair{Vec2{500, 250}, red}));
    EXPECT_TRUE(Log().empty()) << "the heart sends nothing";
}

}  // namespace
}  // namespace quorvane::pretend::test
