// The shh button: every sound stops at once but the music and the sounds it spares.
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

// "chime" is listed in both rooms and only the flag differs, so the two tests show what the flag
// does. The song starts by itself when the room is entered.
std::string Room(bool filtered) {
    return R"([{"name": "Radio", "components": [{"type": "PtdObject"},
        {"type": "PtdChangeBGM", "m_changeOnStart": true, "m_bgmToPlay": "song"}]},
      {"name": "Shh", "components": [{"type": "PtdObject"},
        {"type": "PtdStopAllSfx", "m_onStopAllSfx": {"m_type": 1, "m_senderId": "Remote", "m_eventId": "shh"},
         "m_isFiltered": )" +
           std::string(filtered ? "true" : "false") + R"(, "m_filteredSounds": ["chime"]}]},
      )" + ToyStage::Remote({"shh"}) +
           "]";
}

class StopAllSfx : public ToyStage {
protected:
    // The room's sounds, each repeating until stopped.
    void PlayAll() {
        for (const char* name : {"tap", "chime", "tune"}) Sfx().PlaySound(name, -1, 0.0f, false, nullptr);
        Frame();
        // The song is checked too, though it was started by the radio and not here. Without these
        // checks a sound that never began would later pass for one that was stopped.
        for (const char* name : {"tap", "chime", "tune", "song"})
            ASSERT_TRUE(Sfx().IsSoundPlaying(name)) << name;
    }
};

TEST_F(StopAllSfx, SparesTheMusicAndTheFilteredSoundsAndStopsEveryOther) {
    EnterToys(Room(true));
    PlayAll();
    Tap("Remote/shh");
    EXPECT_FALSE(Sounding("tap"));
    EXPECT_FALSE(Sounding("tune"));
    EXPECT_TRUE(Sfx().IsSoundPlaying("chime"));
    EXPECT_TRUE(Sfx().IsSoundPlaying("song"));
}

TEST_F(StopAllSfx, WithoutFilteringOnlyTheMusicPlaysOn) {
    EnterToys(Room(false));
    PlayAll();
    Tap("Remote/shh");
    // "chime" stops here although the list still names it: the list counts only while filtering is
    // on. The song plays on without being listed in either room.
    for (const char* name : {"tap", "chime", "tune"}) EXPECT_FALSE(Sounding(name)) << name;
    EXPECT_TRUE(Sfx().IsSoundPlaying("song"));
}

}  // namespace
}  // namespace quorvane::pretend::test
