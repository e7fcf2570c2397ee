// A play counted for the rate prompt, and the word once it is due.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/pretend/PretendFixtures.h"
#include "tests/rating/PopupWorld.h"

namespace quorvane::pretend::test {
namespace {

// Archway counts a play when it is left, and says "rate_due" once the prompt is due; the
// listener notes what it hears.
constexpr const char* kRoom = R"([
  {"name": "Listener", "components": [{"type": "PtdObject"},
    {"type": "FixtureReactor", "m_label": "heard", "m_listenEvs": [{"m_type": 1, "m_eventId": "rate_due", "m_senderId": "Archway"}]}]},
  {"name": "Archway", "components": [{"type": "PtdObject"},
    {"type": "PtdRateGameCounter", "m_onAddCount": [{"m_eventId": "leave"}],
     "m_onExceedMaxEv": {"m_senderId": "Archway", "m_eventId": "rate_due"}}]},
  {"name": "Closed", "components": [{"type": "PtdObject"},
    {"type": "PtdRateGameCounter", "m_isInactive": true, "m_onAddCount": [{"m_eventId": "leave"}]}]}
])";

TEST(PtdRateGameCounter, CountsAPlayOnItsEventAndSaysWhenThePromptIsDue) {
    rategamesystem::test::PopupWorld world("[]", kRoom);
    world.Start("Room");
    Journal().clear();
    for (int visit = 1; visit <= 4; ++visit) {
        SCOPED_TRACE(visit);
        world.Send("Archway", "leave");
        EXPECT_EQ(world.RateData().RateGameCount(), visit);
        EXPECT_EQ(Journal().size(), visit < 3 ? 0u : static_cast<size_t>(visit - 2));
    }
    EXPECT_EQ(Journal().front(), "heard rate_due 1");
    world.Send("Archway", "arrive");
    world.Send("Closed", "leave");
    EXPECT_EQ(world.RateData().RateGameCount(), 4);
}

}  // namespace
}  // namespace quorvane::pretend::test
