// A toy box that hands out its toys in random order: only listed toys come out, each toy strikes
// itself off, and the empty event comes once when the last one is gone.
#include <algorithm>
#include <set>
#include <string>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// "ev_open" from the hand sends a toy; each toy's own event strikes it off; "ev_drop" strikes off
// what its sender names, exactly as written.
constexpr const char* kToyBox = R"([{"name": "Box", "components": [{"type": "PtdObject"},
    {"type": "PtdRandomEventList",
     "m_onRandomEvs": [{"m_type": 1, "m_eventId": "ev_open", "m_senderId": "Hand"}],
     "m_eventList": [{"m_senderId": "Box", "m_eventId": "toy_teddy"}, {"m_senderId": "Box", "m_eventId": "toy_ball"},
                     {"m_senderId": "Box", "m_eventId": "toy_kite"}],
     "m_onRemoveList": [{"m_eventId": "toy_teddy", "m_evToRemove": "toy_teddy"},
                        {"m_eventId": "toy_ball", "m_evToRemove": "toy_ball"},
                        {"m_eventId": "toy_kite", "m_evToRemove": "toy_kite"},
                        {"m_type": 1, "m_eventId": "ev_drop", "m_senderId": "Hand", "m_evToRemove": "Toy_Kite"}],
     "m_onEmptyList": {"m_senderId": "Box", "m_eventId": "ev_empty"}}]}])";

class RandomEventList : public TapStage {
protected:
    // Sent from the listener, which does not note its own events.
    void Hand(const char* eventId) { Send("Listener", BaseSenderEv("Hand", eventId)); }
};

TEST_F(RandomEventList, EachToyComesOutOnceAndTheEmptyEventOnceAfterTheLast) {
    Enter(kToyBox);
    for (int open = 0; open < 8; ++open) Hand("ev_open");
    ASSERT_EQ(Log().size(), 4u) << "three toys, then the box is empty";
    const std::set<std::string> toys(Log().begin(), Log().begin() + 3);
    EXPECT_EQ(toys, (std::set<std::string>{"heard toy_teddy 1", "heard toy_ball 1", "heard toy_kite 1"}));
    EXPECT_EQ(Log().back(), "heard ev_empty 1");
}

TEST_F(RandomEventList, ARemovalStrikesOffOnlyAnEntryOfExactlyThatId) {
    Enter(kToyBox);
    Hand("ev_drop");  // "Toy_Kite" is not "toy_kite"
    for (int open = 0; open < 8; ++open) Hand("ev_open");
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "heard toy_kite 1"), 1);
    EXPECT_EQ(Log().back(), "heard ev_empty 1");
}

TEST_F(RandomEventList, AnInactiveBoxHandsOutNothing) {
    Enter(std::string(kToyBox).replace(std::string(kToyBox).find("\"m_onRandomEvs\""), 0,
                                       "\"m_isInactive\": true, "));
    Hand("ev_open");
    EXPECT_TRUE(Log().empty());
}

}  // namespace
}  // namespace quorvane::pretend::test
