// The banner toggle: the banner state asked for when its scene starts and on its events, through the
// product system, which only reports it while the game has no advertising network.
#include "src/shell/TmbwkPtdBannerToggle.h"

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

TEST(TmbwkPtdBannerToggle, ShowsAtStartWhenAskedAndHidesOrShowsOnItsEventsWhileActive) {
    ShellWorld world;
    world.SetRoomObjects(R"([
      {"name": "Banner", "components": [{"type": "PtdObject"}, {"type": "TmbwkPtdBannerToggle",
        "m_shouldToggleOnAwake": true, "m_flag": true,
        "m_toggleEvs": [{"m_eventId": "leave", "m_flag": false}, {"m_eventId": "back", "m_flag": true}]}]},
      {"name": "Idle", "components": [{"type": "PtdObject"}, {"type": "TmbwkPtdBannerToggle", "m_isInactive": true,
        "m_toggleEvs": [{"m_eventId": "leave", "m_flag": false}]}]}])");
    world.Start("Menu");
    platform::ScopedLogCapture log;
    world.Load("Room");
    world.Frames(1);
    auto count = [&](const char* line) {
        const auto lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const platform::LogLine& l) { return l.text == line; });
    };
    EXPECT_EQ(count("show banner"), 1);
    world.Send("Banner", "leave");
    EXPECT_EQ(count("hide banner"), 1);
    world.Send("Banner", "back");
    EXPECT_EQ(count("show banner"), 2);
    world.Send("Idle", "leave");
    EXPECT_EQ(count("hide banner"), 1) << "an inactive toggle does nothing";
}

}  // namespace
}  // namespace tumblewick::posyvale::test
