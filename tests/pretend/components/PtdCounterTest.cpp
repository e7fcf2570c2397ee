// A basket that counts what goes in: the maximum, zero and count events in their order, the
// maximum changed by an event, and a wiggle tween for each item, left and right in turn.
#include <string>
#include <vector>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

using Lines = std::vector<std::string>;

// "in" adds one, "out" takes one away, "empty" resets to 0 with a delta of 0, "bigger" makes
// the maximum 5. The basket says "full" at or above its maximum of 3, "zero" at 0, and
// "counted" + the count after each step; it wiggles "tw_left", then "tw_right", on "in".
constexpr const char* kBasket = R"([{"name": "Basket", "components": [{"type": "PtdObject"},
  {"type": "PtdCounter", "m_deltaEvs": [
     {"m_type": 1, "m_eventId": "in", "m_senderId": "Hand", "m_delta": 1},
     {"m_type": 1, "m_eventId": "out", "m_senderId": "Hand", "m_delta": -1},
     {"m_type": 1, "m_eventId": "empty", "m_senderId": "Hand", "m_resetFirst": true}],
   "m_maxEvs": [{"m_type": 1, "m_eventId": "bigger", "m_senderId": "Hand", "m_max": 5}],
   "m_hasMaxEv": true, "m_maxCounter": 3, "m_onExceedMaxEv": {"m_senderId": "Basket", "m_eventId": "full"},
   "m_hasReachZeroEv": true, "m_onReachZeroEv": {"m_senderId": "Basket", "m_eventId": "zero"},
   "m_hasCountEv": true, "m_onCountedEv": {"m_senderId": "Basket", "m_eventId": "counted"}},
  {"type": "PtdCounterTween", "m_tweenIds": ["tw_left", "tw_right"],
   "m_tweenEvs": [{"m_type": 1, "m_eventId": "in", "m_senderId": "Hand"}]},
  {"type": "TweenRotation", "m_tweenData": {"m_id": "tw_left"}, "m_type": 2,
   "m_rotationData": [{"m_rotation": 8, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}}]},
  {"type": "TweenRotation", "m_tweenData": {"m_id": "tw_right"}, "m_type": 2,
   "m_rotationData": [{"m_rotation": -8, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}}]}]}])";

class Counter : public TapStage {
protected:
    void Hand(const std::string& eventId) { Send("Listener", BaseSenderEv("Hand", eventId)); }
};

TEST_F(Counter, EachStepReportsTheMaximumThenZeroThenTheCount) {
    struct Case {
        const char* what;
        Lines hand;
        Lines heard;
    };
    const Case cases[] = {
        {"the maximum at the third and the fourth",
         {"in", "in", "in", "in"},
         {"counted1", "counted2", "full", "counted3", "full", "counted4"}},
        {"below zero", {"out", "out"}, {"counted-1", "counted-2"}},
        {"a reset with a delta of 0", {"in", "empty"}, {"counted1", "zero", "counted0"}},
        {"a new maximum is not checked until the next step",
         {"in", "in", "in", "bigger", "in", "in"},
         {"counted1", "counted2", "full", "counted3", "counted4", "full", "counted5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(kBasket);
        for (const std::string& eventId : c.hand) Hand(eventId);
        Lines heard;
        for (const std::string& line : c.heard) heard.push_back("heard " + line + " 1");
        EXPECT_EQ(Log(), heard);
    }
}

TEST_F(Counter, TheCounterTweenPlaysItsChainsInTurn) {
    Enter(kBasket);
    tween::CTweenChainer& tweener = Object("Basket").Tweener();
    for (const char* expected : {"tw_left", "tw_right", "tw_left"}) {
        SCOPED_TRACE(expected);
        Hand("in");
        EXPECT_TRUE(tweener.IsTweenPlaying(expected));
        Frames(15);
        EXPECT_FALSE(tweener.IsPlaying());
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
