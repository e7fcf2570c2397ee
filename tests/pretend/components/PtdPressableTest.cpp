// Holding a finger on an object: the press and release events, and the hold event once the
// held time passes a second, counted per press or over presses.
#include <algorithm>
#include <string>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

constexpr Vec2 kRadio{400, 300};

// A radio that sends "pressed", "played" after a second held and "released"; `fields` adds to the
// pressable's.
std::string Radio(const std::string& fields) {
    return R"([{"name": "Radio", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
      {"type": "PtdPressable", "m_duration": 1, "m_hasExceedEv": true,
       "m_exceedDurationEv": {"m_senderId": "Radio", "m_eventId": "played"},
       "m_hasStartPressEv": true, "m_startPressEv": {"m_senderId": "Radio", "m_eventId": "pressed"},
       "m_hasReleaseEv": true, "m_releaseEv": {"m_senderId": "Radio", "m_eventId": "released"})" +
           fields + "}]}]";
}

class Pressable : public TapStage {
protected:
    long Played() { return std::count(Log().begin(), Log().end(), "heard played 1"); }
    // Frames of 1/60 s with the finger down, counting the frames of the down and the up.
    void HoldSeconds(float seconds) { Hold(kRadio, static_cast<int>(seconds * 60.0f) - 1); }
};

TEST_F(Pressable, EachPressCountsFromZeroAndALongHoldRepeatsTheHoldEvent) {
    Enter(Radio(""));
    HoldSeconds(0.9f);
    HoldSeconds(0.9f);
    EXPECT_EQ(Played(), 0);
    EXPECT_THAT(Log(),
                ElementsAre("heard pressed 1", "heard released 1", "heard pressed 1", "heard released 1"));
    HoldSeconds(2.2f);
    EXPECT_EQ(Played(), 2);
}

TEST_F(Pressable, AdditiveTimeAddsUpOverPressesAndTheResetCounterBringsTheNext) {
    struct Case {
        bool resetCounter;
        long afterLongHold;
    };
    for (const Case c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.resetCounter);
        Enter(Radio(R"(, "m_isAdditive": true, "m_isResetCounter": )" +
                    std::string(c.resetCounter ? "true" : "false")));
        HoldSeconds(0.6f);
        EXPECT_EQ(Played(), 0);
        HoldSeconds(0.6f);
        EXPECT_EQ(Played(), 1);
        HoldSeconds(2.2f);
        EXPECT_EQ(Played(), c.afterLongHold);
    }
}

TEST_F(Pressable, AnInactivePressableSendsNothingAndItsAdditiveHoldIsSpent) {
    Enter(Radio(R"(, "m_isAdditive": true, "m_isInactive": true, "m_activateEvs": [
        {"m_type": 1, "m_eventId": "ev_on", "m_compareSenderType": 1, "m_flag": true}])"));
    HoldSeconds(1.5f);
    EXPECT_TRUE(Log().empty());
    Object("Radio").OnReceiveEvent(BaseSenderEv("Switch", "ev_on"), EventScope::Global);
    HoldSeconds(1.5f);
    EXPECT_THAT(Log(), ElementsAre("heard pressed 1", "heard released 1"));
}

}  // namespace
}  // namespace quorvane::pretend::test
