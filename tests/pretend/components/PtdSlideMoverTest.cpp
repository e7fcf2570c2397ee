// A finger sliding on a steering wheel: direction events carrying the distance from the start.
#include <string>
#include <vector>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

// The wheel covers the screen's middle; its events are heard by the stage's listener.
std::string Wheel() {
    return R"([{"name": "Wheel", "rect": {"size": [800, 600]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
        {"type": "PtdSlideMover",
         "m_onSlideStartEv": {"m_senderId": "Wheel", "m_eventId": "slide_start"},
         "m_onSlideRightEv": {"m_senderId": "Wheel", "m_eventId": "right"},
         "m_onSlideLeftEv": {"m_senderId": "Wheel", "m_eventId": "left"},
         "m_onSlideUpEv": {"m_senderId": "Wheel", "m_eventId": "up"},
         "m_onSlideDownEv": {"m_senderId": "", "m_eventId": "down"},
         "m_onSlideEndEv": {"m_senderId": "Wheel", "m_eventId": "slide_end"}}]}])";
}

struct SlideCase {
    Vec2 to;
    std::vector<std::string> heard;
};

class SlideMover : public ToyStage {};

TEST_F(SlideMover, EachMovementSendsTheWholeDistanceFromWhereTheSlideStarted) {
    EnterToys(Wheel());
    // Down at x = 130, the drag begins past 10 pixels (at 118) and the slide 15 beyond that, at
    // x = 100; the gestures report no movement within 15 pixels of where the drag began.
    Down({130, 300});
    Move({118, 300});
    Move({100, 300});
    EXPECT_EQ(Log(), (std::vector<std::string>{"heard slide_start 1"}));
    const SlideCase cases[] = {
        {{140, 300}, {"heard right40 1"}},
        {{80, 300}, {"heard left-20 1"}},
        {{100.5f, 300}, {}},  // under a pixel: nothing
        {{130, 350}, {"heard right30 1", "heard up50 1"}},
        {{100, 250}, {}},  // the down event has no sender id
    };
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(c.to.x);
        Log().clear();
        Move(c.to);
        EXPECT_EQ(Log(), c.heard);
    }
    Log().clear();
    Up({100, 250});
    EXPECT_EQ(Log(), (std::vector<std::string>{"heard slide_end 1"}));
}

}  // namespace
}  // namespace quorvane::pretend::test
