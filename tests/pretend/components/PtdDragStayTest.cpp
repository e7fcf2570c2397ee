// A brush that stays where it is dropped and counts its strokes over a canvas.
#include <string>

#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

constexpr Vec2 kBrush{400, 300};  // the brush at the centre, over the easel

// Up to 3 numbered strokes over the easel (at (0, 0), 200 x 200); a global "ev_wipe" resets.
std::string BrushOverEasel(const std::string& brushFields) {
    return R"([{"name": "Easel", "rect": {"size": [200, 200]}, "components": [{"type": "PtdObject"}]},
      {"name": "Brush", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
        {"type": "PtdDragStay", "m_target": "Canvas/Main/Easel", "m_onCollidingTweenId": "tw_paint", "m_maxCount": 3,
         "m_hasCounterWithNumberEv": true, "m_onIncrementedWithNumberEv": {"m_senderId": "brush", "m_eventId": "ev_stroke_"},
         "m_hasExceedMaxEv": true, "m_onExceedMaxEv": {"m_senderId": "brush", "m_eventId": "ev_painted"},
         "m_onResetEv": [{"m_type": 1, "m_eventId": "ev_wipe", "m_compareSenderType": 1}])" +
           brushFields + "}]}]";
}

class DragStay : public DragStage {
protected:
    // Small moves that keep the brush over the easel, each one a movement report.
    void Strokes(int count) {
        for (int i = 0; i < count; ++i) Move(kBrush + Vec2{0, static_cast<float>((i + 1) % 2)});
    }
};

TEST_F(DragStay, NumbersEachStrokeUpToTheMaximumAndStartsAgainAfterAReset) {
    Enter(BrushOverEasel(""));
    DragBy(kBrush, {0, 0}, false);
    Strokes(4);
    EXPECT_THAT(Log(), ElementsAre("begin Brush", "heard ev_stroke_1 1", "heard ev_stroke_2 1",
                                   "heard ev_stroke_3 1", "heard ev_painted 1"));
    Up(kBrush);
    EXPECT_EQ(Log().back(), "process Brush");
    EXPECT_EQ(ParentName("Brush"), "Main");

    Find("Listener").GetComponent<FixtureReactor>()->BroadcastEvent(BaseSenderEv("x", "ev_wipe"));
    Log().clear();
    DragBy(kBrush, {0, 0}, false);  // its last move is the first stroke
    EXPECT_THAT(Log(), ElementsAre("begin Brush", "heard ev_stroke_1 1"));
}

TEST_F(DragStay, ARefusedDragStillCountsStrokesWithoutMoving) {
    Enter(BrushOverEasel(R"(, "m_isInactive": true)"));
    DragBy(kBrush, {0, 0}, false);
    Strokes(1);
    EXPECT_THAT(Log(), ElementsAre("heard ev_stroke_1 1", "heard ev_stroke_2 1"));
    EXPECT_EQ(Pos("Brush"), (Vec2{0, 0}));
}

}  // namespace
}  // namespace quorvane::pretend::test
