// Random numbers as event ids: both ends of a range come up, and the start event names the
// object that carries the component.
#include <set>
#include <string>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

// "Dice" rolls 1 to 3 as "rolled1".."rolled3" on "ev_roll"; with m_randomOnStart it sends
// "ev_startrandom" + a number from `min` to `max` as the game starts. A recorder keeps the
// start event's id in the temporary record, under "started", when it comes from "Dice".
std::string Dice(bool onStart, int min, int max) {
    return R"([{"name": "Dice", "components": [{"type": "PtdObject"},
      {"type": "PtdRandomNumber", "m_randomOnStart": )" +
           std::string(onStart ? "true" : "false") + R"(, "m_minNumber": )" + std::to_string(min) +
           R"(, "m_maxNumber": )" + std::to_string(max) + R"(,
       "m_randomNumberEvs": [{"m_type": 1, "m_eventId": "ev_roll", "m_compareSenderType": 1,
         "m_onRandomNumberEv": {"m_senderId": "Dice", "m_eventId": "rolled", "m_minNumber": 1, "m_maxNumber": 3}}]}]},
      {"name": "Clerk", "components": [{"type": "PtdObject"},
       {"type": "PtdRecordString", "m_recordEvs": [{"m_type": 1, "m_eventId": "ev_startrandom", "m_compareEvType": 2,
         "m_senderId": "Dice", "m_recordIds": ["started"], "m_isTemporary": true}]}]}])";
}

class RandomNumber : public TapStage {};

TEST_F(RandomNumber, ARangeOfOneToThreeGivesEachOfOneTwoAndThreeAndNothingElse) {
    Enter(Dice(false, 0, 0));
    std::set<std::string> rolled;
    for (int roll = 0; roll < 200; ++roll) Send("Listener", BaseSenderEv("Clerk", "ev_roll"));
    rolled.insert(Log().begin(), Log().end());
    EXPECT_EQ(rolled, (std::set<std::string>{"heard rolled1 1", "heard rolled2 1", "heard rolled3 1"}));
    EXPECT_EQ(Persister().GetTemp().Count(), 0) << "no start event without m_randomOnStart";
}

TEST_F(RandomNumber, TheStartEventComesFromTheCarryingObjectWithItsNumber) {
    struct Case {
        int min, max;
        const char* started;
    };
    for (const Case c : {Case{0, 0, "ev_startrandom0"}, Case{3, 3, "ev_startrandom3"}}) {
        SCOPED_TRACE(c.started);
        Enter(Dice(true, c.min, c.max));
        std::string started;
        EXPECT_TRUE(Persister().GetTemp().TryGetString("started", started));
        EXPECT_EQ(started, c.started);
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
