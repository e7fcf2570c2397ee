// The rate prompt asked for on an event: when due, or in any case.
#include <gtest/gtest.h>

#include "tests/rating/PopupWorld.h"

namespace quorvane::pretend::test {
namespace {

// Sends the same "ask" to two objects that differ only in m_isCheckCounter, and looks at whether
// the prompt is showing afterwards.
constexpr const char* kRoom = R"([
  {"name": "WhenDue", "components": [{"type": "PtdObject"},
    {"type": "PtdShowRateGame", "m_shouldShowRateGame": [{"m_eventId": "ask"}], "m_isCheckCounter": true}]},
  {"name": "Always", "components": [{"type": "PtdObject"},
    {"type": "PtdShowRateGame", "m_shouldShowRateGame": [{"m_eventId": "ask"}], "m_isCheckCounter": false}]}
])";

TEST(PtdShowRateGame, ShowsThePromptWhenDueOrInAnyCaseAsItIsSet) {
    struct Case {
        const char* sender;
        int counted;
        bool shows;
    };
    // Counts of 2 and 3 stand on either side of the limit, and a count of 0 shows that "Always"
    // ignores it.
    for (const Case c : {Case{"WhenDue", 2, false}, Case{"WhenDue", 3, true}, Case{"Always", 0, true}}) {
        SCOPED_TRACE(std::string(c.sender) + " " + std::to_string(c.counted));
        rategamesystem::test::PopupWorld world("[]", kRoom);
        world.Start("Room");
        world.RateData().RateGameCount(c.counted);
        // An id that is not listed must show nothing, so a prompt seen later can only come from
        // "ask".
        world.Send(c.sender, "other");
        EXPECT_FALSE(world.Rate().IsShowing());
        world.Send(c.sender, "ask");
        EXPECT_EQ(world.Rate().IsShowing(), c.shows);
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
