// Tapping through states: the events and sounds of each state, the tap pause, and the state
// index saved and restored, also when the saved index is out of range or not a number.
#include <string>

#include "src/pretend/PtdObject.h"
#include "tests/audio/AudioRig.h"
#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

constexpr Vec2 kLamp{400, 300};  // the lamp fills 100 x 100 around the canvas centre

// A saveable lamp with three states ("off" with a tap sound, "dim", "bright" with a chime);
// `fields` adds to the tappable's.
std::string Lamp(const std::string& fields) {
    return R"([{"name": "Lamp", "rect": {"size": [100, 100]}, "components": [{"type": "Image"},
      {"type": "PtdObject", "m_isSaveable": true},
      {"type": "PtdTappable", "m_tapData": [
        {"m_senderId": "Lamp", "m_eventId": "off", "m_sfxs": [{"m_sfxName": "tap"}]},
        {"m_senderId": "Lamp", "m_eventId": "dim"},
        {"m_senderId": "Lamp", "m_eventId": "bright", "m_sfxs": [{"m_sfxName": "chime"}]}])" +
           fields + "}]}]";
}

class Tappable : public TapStage {};

TEST_F(Tappable, EachTapSendsTheNextStateWithItsSoundsAndSavesIt) {
    Enter(Lamp(""));
    Tap(kLamp);
    EXPECT_TRUE(audio::test::SlotPlaying(Sfx(), "tap") == nullptr);
    Tap(kLamp);
    EXPECT_TRUE(audio::test::SlotPlaying(Sfx(), "chime") != nullptr);
    Tap(kLamp);
    EXPECT_TRUE(audio::test::SlotPlaying(Sfx(), "tap") != nullptr);
    Tap(kLamp);
    EXPECT_THAT(Log(), ElementsAre("heard dim 1", "heard bright 1", "heard off 1", "heard dim 1"));
    std::string saved;
    EXPECT_TRUE(Object("Lamp").ObjectData().TryGetString("tap_idx0", saved));
    EXPECT_EQ(saved, "1");
}

TEST_F(Tappable, TheStartStateIsNotAnnouncedAndOneBeyondTheEndIsTheLast) {
    struct Case {
        int startIdx;
        const char* firstTap;
    };
    for (const Case c : {Case{0, "heard dim 1"}, Case{1, "heard bright 1"}, Case{5, "heard off 1"}}) {
        SCOPED_TRACE(c.startIdx);
        Enter(Lamp(R"(, "m_startIdx": )" + std::to_string(c.startIdx)));
        Frames(3);
        EXPECT_TRUE(Log().empty());
        Tap(kLamp);
        EXPECT_THAT(Log(), ElementsAre(c.firstTap));
    }
}

TEST_F(Tappable, ATapInsideThePauseIsIgnoredAndNotSaved) {
    Enter(Lamp(R"(, "m_hasNextTapDelay": true, "m_delayTapTime": 0.5)"));
    Tap(kLamp);
    Tap(kLamp);
    EXPECT_THAT(Log(), ElementsAre("heard dim 1"));
    std::string saved;
    Object("Lamp").ObjectData().TryGetString("tap_idx0", saved);
    EXPECT_EQ(saved, "1");
    Frames(30);  // the pause of half a second is over
    Tap(kLamp);
    EXPECT_THAT(Log(), ElementsAre("heard dim 1", "heard bright 1"));
}

TEST_F(Tappable, AnInactiveTappableIgnoresTaps) {
    Enter(Lamp(R"(, "m_isInactive": true)"));
    Tap(kLamp);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Object("Lamp").ObjectData().TryGetPair("tap_idx0"), nullptr);
}

TEST_F(Tappable, AReloadContinuesFromTheSavedState) {
    Enter(Lamp(""));
    Tap(kLamp);
    Save();
    EXPECT_EQ(SavedValue("Lamp", "tap_idx0"), "1");
    Enter(Lamp(""));
    Tap(kLamp);
    EXPECT_THAT(Log(), ElementsAre("heard bright 1"));
}

// A saved index out of range wraps to the first state on the next tap; one that is not a
// number leaves the start state, and the log names the scene record and the key.
TEST_F(Tappable, ASavedIndexOutOfRangeWrapsAndOneNotANumberIsLogged) {
    struct Case {
        const char* saved;
        const char* firstTap;
        bool logged;
    };
    for (const Case c : {Case{"7", "heard off 1", false}, Case{"-3", "heard off 1", false},
                         Case{"2147483647", "heard off 1", false}, Case{"lit", "heard dim 1", true}}) {
        SCOPED_TRACE(c.saved);
        Enter(Lamp(""));
        Object("Lamp").ObjectData().InsertPair(KVData("tap_idx0", c.saved));
        Save();
        Enter(Lamp(""));
        EXPECT_EQ(log_.Contains(platform::LogLevel::Error,
                                "tappable of \"Lamp\" in the scene record \"play\": \"tap_idx0\" is \"" +
                                    std::string(c.saved) + "\""),
                  c.logged);
        Tap(kLamp);
        EXPECT_THAT(Log(), ElementsAre(c.firstTap));
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
